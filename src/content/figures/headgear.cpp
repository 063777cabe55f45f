/*
 * Builds three kinds of headgear in figure coordinates, as lofts bound to the head bone. The cap
 * and the helmet bend their loft with a shape callback and share SculptPeak, while the sun hat
 * gets its brim from the order of its rings. Finer parts follow behind early returns, so whatever
 * is added after such a return is missing from the coarser figures.
 */
#include "content/figures/headgear.h"

#include <cmath>

namespace content::sculpt {

using namespace engine;
using enum Bone;
using enum Detail;

namespace {

constexpr Paint kSteel = 0xC9D1DC;

/// A peak that grows out of the front of a crown.
struct Peak {
  // The height of the root's middle; the two faces start 0.012 above and below it.
  float y;
  Vec2 crown;  ///< The crown's half width and half depth there.
  // Scaled by at most sqrt(0.7), about 0.84, so the peak juts out a little less than this.
  float reach;
  // How far the outer edge falls below `y` in the middle; toward the sides it falls up to about
  // 0.012 more.
  float droop;
};

// Makes a wedge of two sheets, top and underside, that meet along the outer edge. The root lies at
// 0.94 of the crown's size, inside the shell, so no gap shows where they join.
void SculptPeak(Sculpture& figure, const Peak& peak, Paint top, Paint underside) {
  const int columns = figure.Count(4, 7, 9);
  for (const float side : {1.0f, -1.0f}) {
    const auto corner = [&](int row, int column) -> SurfacePoint {
      // Going wider than 72 degrees needs a change to `reach` too: on a circle z is 0.309 there,
      // barely above the 0.3 subtracted under the square root, and a negative value would give
      // NaN.
      const Vec3 oval = OvalPoint(std::lerp(-72.0f, 72.0f, column / (columns - 1.0f)));
      const Vec3 root = oval * Vec3(peak.crown.x, 0, peak.crown.y);
      if (row == 0) return {root * 0.94f + Vec3(0, peak.y + side * 0.012f, 0), Head};
      const float droop = peak.droop + 0.012f * oval.x * oval.x;
      return {root + Vec3(0, peak.y - droop, peak.reach * std::sqrt(oval.z - 0.3f)), Head};
    };
    // The explicit facing turns the normals of one sheet up and of the other down.
    figure.AddSheet({2, columns, false, corner,
                     [&](int, int) { return side > 0 ? top : underside; }, Vec3(0, side, 0)});
  }
}

void SculptGrille(Sculpture& figure) {
  // Each bar runs from one ear guard round to the other: its height there, and at the front.
  struct Bar {
    float atEar;
    float atFront;
    float reach;
  };
  constexpr std::array<Bar, 3> kBars{
      {{1.672f, 1.655f, 0.150f}, {1.650f, 1.606f, 0.148f}, {1.628f, 1.556f, 0.132f}}};
  // At 90 degrees to either side z is 0, which gives the ear height and a half width of 0.108,
  // that of the helmet's shell; straight ahead z is 1, which gives the front height and full
  // reach.
  const auto along = [](const Bar& bar, float angle) {
    const Vec3 oval = OvalPoint(angle, 2.2f);
    return Vec3(oval.x * 0.108f, std::lerp(bar.atEar, bar.atFront, oval.z), oval.z * bar.reach);
  };
  const float radius = figure.Shows(Close) ? 0.0042f : 0.005f;
  const int steps = figure.Count(3, 5, 10);
  for (const Bar& bar : kBars) {
    std::vector<Vec3> path;
    for (int i = 0; i <= steps; ++i) path.push_back(along(bar, -90 + 180.0f * i / steps));
    figure.AddBar(path, radius, 3, kSteel, Head);
  }
  if (!figure.Shows(Close)) return;
  // Close bars have 10 steps of 18 degrees from -90, so steps 3 and 7 fall on -36 and 36 and the
  // struts meet the bars at their corners. Changing the step count or these angles can part them.
  for (const float angle : {-36.0f, 36.0f}) {
    const std::array strut{along(kBars[0], angle), along(kBars[1], angle), along(kBars[2], angle)};
    figure.AddBar(strut, radius, 3, kSteel, Head);
  }
}

}  // namespace

void SculptCap(Sculpture& figure, const Kit& kit) {
  // Tilts the crown by an amount that fades toward 1.83. On the lowest ring the front, at z 0.115,
  // rises by 0.019 to about 1.739, near the peak's root, and the back sinks by about 0.018.
  const auto lowerAtTheBack = [](SurfacePoint& point, float) {
    point.position.y += point.position.z * (1.83f - point.position.y) * 1.5f;
  };
  figure.AddLoft(
      {
          {1.720f, 0.095f, 0.112f, 0.003f, kit.headgear, Head},
          {1.772f, 0.086f, 0.102f, 0.003f, kit.headgear, Head, Near},
          {1.803f, 0.060f, 0.074f, 0.003f, kit.headgear, Head},
          {1.820f, 0, 0, 0, kit.headgear, Head},
      },
      {.sides = figure.Count(6, 10, 14), .squareness = 2.25f, .shape = lowerAtTheBack});
  SculptPeak(figure, {1.742f, {0.093f, 0.110f}, 0.095f, 0.008f}, kit.headgear,
             Blend(kit.headgear, kCharcoal, 0.5f));
  if (!figure.Shows(Near)) return;
  const std::array<Vec3, 4> badge{{{0, 1.756f, 0.115f},
                                   {0.017f, 1.774f, 0.109f},
                                   {0, 1.792f, 0.102f},
                                   {-0.017f, 1.774f, 0.109f}}};
  figure.AddPatch(badge, {0, 0.3f, 1}, kit.shirt, Head);
}

void SculptSunHat(Sculpture& figure, const Kit& kit) {
  // The rings run from under the brim out to its edge and back in to the crown, so their order
  // matters more than their heights. A ring's paint fills the band up to the next ring shown: the
  // trim ring colours the strip from 1.748 to 1.772.
  figure.AddLoft(
      {
          {1.730f, 0.080f, 0.096f, 0.003f, Blend(kit.headgear, 0x2F6B45, 0.6f), Head},
          {1.722f, 0.185f, 0.200f, 0.003f, kit.headgear, Head},
          {1.729f, 0.183f, 0.198f, 0.003f, kit.headgear, Head, Near},
          {1.748f, 0.097f, 0.113f, 0.003f, kit.trim, Head},
          {1.772f, 0.093f, 0.109f, 0.003f, kit.headgear, Head},
          {1.824f, 0.078f, 0.092f, 0.003f, kit.headgear, Head},
          {1.834f, 0, 0, 0.003f, kit.headgear, Head},
      },
      {.sides = figure.Count(7, 12, 16)});
}

void SculptHelmet(Sculpture& figure, const Kit& kit) {
  // The shell's edge clears the brow in front and drops over the ears and the back of the skull.
  const auto skirt = [](SurfacePoint& point, float angle) {
    // Nothing moves within 50 degrees of the nose, and the full drop applies from 95 degrees on.
    // There the ring at 1.724 falls to 1.646, while rings at 1.775 and above stay put, so the dome
    // keeps its shape.
    const float behind = glm::smoothstep(50.0f, 95.0f, std::abs(angle));
    point.position.y -= 0.078f * behind * (1 - glm::smoothstep(1.725f, 1.775f, point.position.y));
  };
  figure.AddLoft(
      {
          {1.728f, 0.086f, 0.098f, 0, kCharcoal, Head, Close},
          {1.724f, 0.106f, 0.122f, 0, kit.trim, Head, Close},
          {1.731f, 0.108f, 0.124f, 0, kit.headgear, Head},
          {1.758f, 0.108f, 0.125f, 0, kit.headgear, Head, Near},
          {1.790f, 0.094f, 0.110f, 0, kit.headgear, Head},
          {1.820f, 0.067f, 0.080f, 0, kit.headgear, Head, Near},
          {1.836f, 0.034f, 0.042f, 0, kit.headgear, Head, Close},
          {1.841f, 0, 0, 0, kit.headgear, Head},
      },
      {.sides = figure.Count(7, 10, 18), .squareness = 2.15f, .shape = skirt});
  // The crown size repeats the shell's ring at 1.731; change both together.
  SculptPeak(figure, {1.738f, {0.108f, 0.124f}, 0.068f, 0.008f}, kit.headgear, kCharcoal);
  if (!figure.Shows(Near)) return;
  SculptGrille(figure);
  if (!figure.Shows(Close)) return;
  figure.OnBothSides([&] {
    figure.AddBlob({0.104f, 1.655f, 0.004f}, {0.012f, 0.044f, 0.034f}, 7,
                   Blend(kit.headgear, kCharcoal, 0.5f), Head);
  });
  const std::array<Vec3, 5> crest{{{0, 1.756f, 0.128f},
                                   {0.017f, 1.772f, 0.120f},
                                   {0.017f, 1.793f, 0.110f},
                                   {-0.017f, 1.793f, 0.110f},
                                   {-0.017f, 1.772f, 0.120f}}};
  figure.AddPatch(crest, {0, 0.4f, 1}, kit.trim, Head);
}

}  // namespace content::sculpt
