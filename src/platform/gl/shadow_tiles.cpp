#include "platform/gl/shadow_tiles.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/math/rotation.h"

namespace platform {

using namespace engine;

namespace {

/// The map is cut into rows of equal tiles; this many go across each.
constexpr std::array kTilesAcross{2, 4, 8, 8};

/// Metres left round a caster, for the filter and for the offset of a look-up.
constexpr float kMargin = 0.06f;
/// Shadows lie just over the pitch and its markings.
constexpr float kGroundHeight = 0.012f;
/// A tile's reach goes in steps, so that its texels stay put while a player moves his arms.
constexpr float kReachStep = 1.25f;

/// Seen from the sun: x and y across its rays, z along them.
struct Group {
  std::vector<std::size_t> casters;
  Bounds bounds;
  float importance = 0;
};

bool Overlap(const Bounds& a, const Bounds& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// Adds `group` to groups that do not overlap, swallowing all that it touches as it grows.
void Join(std::vector<Group>& groups, Group group) {
  const auto touches = [&group](const Group& other) { return Overlap(group.bounds, other.bounds); };
  for (auto other = groups.begin(); (other = std::ranges::find_if(groups, touches)) != groups.end();
       groups.erase(other)) {
    group.casters.insert(group.casters.end(), other->casters.begin(), other->casters.end());
    group.bounds.Include(other->bounds);
    group.importance = std::max(group.importance, other->importance);
  }
  groups.push_back(std::move(group));
}

Vec3 OnGround(Vec3 point, Vec3 towardSun) {
  return point - towardSun * ((point.y - kGroundHeight) / towardSun.y);
}

ShadowTile Fit(Group group, glm::ivec2 corner, int side, const Mat4& worldToSun,
               const Lighting& lighting) {
  const Bounds& bounds = group.bounds;
  const auto groundAt = [&](float x, float y) {
    return OnGround(Vec4{x, y, 0, 0} * worldToSun, lighting.towardSun);
  };
  const Vec3 origin = groundAt(bounds.min.x, bounds.min.y);
  const Mat3 ground{origin, groundAt(bounds.max.x, bounds.min.y) - origin,
                    groundAt(bounds.min.x, bounds.max.y) - origin};

  const auto texels = static_cast<float>(side);
  const float needed = std::max(bounds.Size().x, bounds.Size().y) * texels / (texels - 4);
  const float reach = std::pow(kReachStep, std::ceil(std::log(needed) / std::log(kReachStep)));
  const float texel = reach / texels;
  const Vec2 low = (glm::floor(Vec2{bounds.min} / texel) - 1.0f) * texel;
  // Ground beyond the far plane counts as lying on it, which is still behind every caster.
  const Mat4 worldToClip =
      glm::orthoLH_NO(low.x, low.x + reach, low.y, low.y + reach,
                      bounds.min.z - lighting.shadows.nearPlaneOffset, bounds.max.z) *
      worldToSun;

  const auto mapSide = static_cast<float>(lighting.shadows.resolution);
  const Placement clipToMap{.position = {(Vec2{corner} + texels / 2) / mapSide, 0.5f},
                            .scale = {Vec2{texels / 2 / mapSide}, 0.5f}};
  return {std::move(group.casters),         corner, side, worldToClip,
          clipToMap.Matrix() * worldToClip, ground};
}

}  // namespace

Bounds WithShadow(const Bounds& caster, Vec3 towardSun) {
  Bounds both = caster;
  both.Include(OnGround({caster.min.x, caster.max.y, caster.min.z}, towardSun));
  both.Include(OnGround(caster.max, towardSun));
  return both;
}

std::vector<ShadowTile> PlanShadowTiles(const std::vector<Bounds>& casters,
                                        const Lighting& lighting, Vec3 eye) {
  const Mat4 worldToSun = glm::transpose(Placement{{}, LookRotation(-lighting.towardSun)}.Matrix());
  std::vector<Group> groups;
  for (std::size_t i = 0; i < casters.size(); ++i) {
    const Bounds seen = casters[i].Through(worldToSun);
    const float distance = std::max(glm::distance(casters[i].Centre(), eye), 1.0f);
    Join(
        groups,
        {{i}, {seen.min - kMargin, seen.max + kMargin}, glm::length(casters[i].Size()) / distance});
  }
  std::ranges::stable_sort(groups, std::greater{}, &Group::importance);

  std::vector<ShadowTile> tiles;
  int top = 0;
  for (const int across : kTilesAcross) {
    const int side = static_cast<int>(lighting.shadows.resolution) / across;
    for (int column = 0; column < across && tiles.size() < groups.size(); ++column) {
      tiles.push_back(
          Fit(std::move(groups[tiles.size()]), {column * side, top}, side, worldToSun, lighting));
    }
    top += side;
  }
  return tiles;
}

}  // namespace platform
