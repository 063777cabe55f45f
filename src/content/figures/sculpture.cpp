/*
 * Turns sheets, lofts, bars, blobs and flat patches into one list of corners and triangles, and at
 * the end into a skinned mesh. Lofts, bars and blobs are all expressed as sheets, whose normals
 * Grid works out; sheets and patches then pass through AddCorner and AddTriangle. AddCorner
 * applies the current frame at once, so stored corners are in figure space, and Within, On and
 * OnBothSides affect just what their callback adds. AddTriangle settles the winding from the
 * normals, so shapes may list their points in either direction.
 */
#include "content/figures/sculpture.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <utility>

namespace content::sculpt {

using namespace engine;

namespace {

/// Bodies are modelled with the arms half raised, so that no pose bends a shoulder very far.
constexpr float kModelledArmLift = 55;

// Relies on the order of the bones: each right limb must run in the same order as its left one,
// and nothing but the right leg may follow RightThigh. Other bones come back unchanged.
Bone OnTheLeft(Bone bone) {
  const auto shifted = [bone](Bone right, Bone left) {
    return static_cast<Bone>(IndexOf(bone) - IndexOf(right) + IndexOf(left));
  };
  if (bone >= Bone::RightThigh) return shifted(Bone::RightThigh, Bone::LeftThigh);
  if (bone >= Bone::RightCollar && bone <= Bone::RightHand) {
    return shifted(Bone::RightCollar, Bone::LeftCollar);
  }
  return bone;
}

/// A sheet's points with their outward normals.
struct Grid {
  // Sums the patch normals at each point, then turns them outward as a whole. A closed sheet has
  // one more patch per row, from the last column back to the first, and so needs no doubled seam
  // points.
  explicit Grid(const Sheet& sheet) : columns(sheet.columns) {
    for (int row = 0; row < sheet.rows; ++row) {
      for (int column = 0; column < columns; ++column) points.push_back(sheet.point(row, column));
    }
    normals.assign(points.size(), Vec3(0));
    for (int row = 0; row + 1 < sheet.rows; ++row) {
      for (int column = 0; column < columns - (sheet.closed ? 0 : 1); ++column) {
        const std::array<int, 4> patch = Patch(row, column);
        const Vec3 across = glm::cross(At(patch[2]) - At(patch[0]), At(patch[3]) - At(patch[1]));
        const float area = glm::length(across);
        // Also avoids dividing by zero where a row shrinks to a point.
        if (area < 1e-9f) continue;
        // Weighted softly, so that a narrow hem does not bend the light on the cloth beside it.
        for (const int index : patch) normals[index] += across / std::sqrt(area);
      }
    }
    FaceOutward(sheet.facing);
  }

  std::array<int, 4> Patch(int row, int column) const {
    const int next = (column + 1) % columns;
    return {row * columns + column, row * columns + next, (row + 1) * columns + next,
            (row + 1) * columns + column};
  }
  Vec3 At(int index) const { return points[index].position; }

  // Takes one vote for the whole sheet: if the normals on balance point toward the middle, or
  // against `facing`, all are flipped. The vote comes before normalising, so larger patches count
  // for more. A point without a normal gets a vertical one, as normalising zero would give NaN.
  void FaceOutward(const std::optional<Vec3>& facing) {
    Vec3 middle(0);
    for (const SurfacePoint& point : points) {
      middle += point.position / static_cast<float>(points.size());
    }
    float outward = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
      outward += glm::dot(normals[i], facing.value_or(At(i) - middle));
    }
    for (Vec3& normal : normals) {
      normal = glm::length(normal) > 0 ? glm::normalize(normal) : Vec3(0, 1, 0);
      if (outward < 0) normal = -normal;
    }
  }

  int columns;
  std::vector<SurfacePoint> points;
  std::vector<Vec3> normals;
};

}  // namespace

// Adds up the offsets from the root down to the bone. The lift is applied at the upper arm, so
// bones below it inherit it through the recursion; the sign of the offset raises each arm away
// from the body.
Mat4 ModelledFrame(Bone bone) {
  const BoneInfo& info = InfoOf(bone);
  const Mat4 frame =
      glm::translate(info.parent ? ModelledFrame(*info.parent) : Mat4(1), info.offset);
  if (bone != Bone::LeftUpperArm && bone != Bone::RightUpperArm) return frame;
  return glm::rotate(frame, glm::radians(std::copysign(kModelledArmLift, info.offset.x)),
                     {0, 0, 1});
}

// Angle 0 points along +z and 90 along +x. Squareness 2 gives a circle and more gives a boxier
// oval: at 45 degrees both parts are 0.707 for 2 and about 0.735 for 2.25.
Vec3 OvalPoint(float angle, float squareness) {
  const float x = std::sin(glm::radians(angle));
  const float z = std::cos(glm::radians(angle));
  const float reach = std::pow(std::abs(x), squareness) + std::pow(std::abs(z), squareness);
  return Vec3(x, 0, z) / std::pow(reach, 1 / squareness);
}

// Indexes by detail, so Far, Near and Close must have the values 0, 1 and 2.
int Sculpture::Count(int far, int near, int close) const {
  return std::array{far, near, close}[static_cast<std::size_t>(detail_)];
}

// Frames nest: the new one is taken relative to the current one, which returns once `add` is done.
void Sculpture::Within(const Mat4& frame, const std::function<void()>& add) {
  const Mat4 outer = std::exchange(frame_, frame_ * frame);
  add();
  frame_ = outer;
}

// Within multiplies by the current frame, so the inverse cancels it and the bone's frame holds
// whatever encloses the call.
void Sculpture::On(Bone bone, const std::function<void()>& add) {
  Within(glm::inverse(frame_) * ModelledFrame(bone), add);
}

// Copies what `add` produced and mirrors it across the figure's x = 0, whatever frame it was added
// in. Model the right side, and add anything that straddles the middle outside, or it appears
// twice. The new triangles must use corners made within `add`, since their indices are shifted by
// the number added.
void Sculpture::OnBothSides(const std::function<void()>& add) {
  const std::size_t firstCorner = corners_.size();
  const std::size_t firstIndex = indices_.size();
  add();
  const auto added = static_cast<std::uint32_t>(corners_.size() - firstCorner);
  for (std::size_t i = 0; i < added; ++i) {
    // A copy, not a reference, because push_back may move the corners.
    Corner corner = corners_[firstCorner + i];
    corner.point.position.x *= -1;
    corner.normal.x *= -1;
    corner.point.binding.bone = OnTheLeft(corner.point.binding.bone);
    corner.point.binding.other = OnTheLeft(corner.point.binding.other);
    corners_.push_back(corner);
  }
  // The end is fixed beforehand, as the loop itself appends indices. Mirroring reverses the
  // winding, which AddTriangle puts right.
  for (std::size_t i = firstIndex, end = indices_.size(); i < end; i += 3) {
    AddTriangle(indices_[i] + added, indices_[i + 1] + added, indices_[i + 2] + added);
  }
}

void Sculpture::AddSheet(const Sheet& sheet) {
  const Grid grid(sheet);
  // Neighbouring patches share a corner only if they share their paint: trim has crisp edges.
  std::vector<std::optional<std::uint32_t>> latest(grid.points.size());
  for (int row = 0; row + 1 < sheet.rows; ++row) {
    for (int column = 0; column < sheet.columns - (sheet.closed ? 0 : 1); ++column) {
      const Paint paint = sheet.paint(row, column);
      std::array<std::uint32_t, 4> patch{};
      std::ranges::transform(grid.Patch(row, column), patch.begin(), [&](int index) {
        std::optional<std::uint32_t>& corner = latest[index];
        if (!corner || corners_[*corner].paint != paint) {
          corner = AddCorner(grid.points[index], grid.normals[index], paint);
        }
        return *corner;
      });
      // The diagonals are mirrored half way round, which keeps a face or a chest symmetrical.
      if (2 * column >= sheet.columns) std::rotate(patch.begin(), patch.begin() + 1, patch.end());
      AddTriangle(patch[0], patch[1], patch[2]);
      AddTriangle(patch[0], patch[2], patch[3]);
    }
  }
}

// Drops the rings too fine for the figure and joins the rest into a closed sheet. Paint comes from
// the lower-numbered ring of a band and the angle of the patch's middle, so the last ring's paint
// is not used.
void Sculpture::AddLoft(const std::vector<Ring>& rings, const LoftStyle& style) {
  std::vector<Ring> shown;
  std::ranges::copy_if(rings, std::back_inserter(shown),
                       [this](const Ring& ring) { return Shows(ring.from); });
  const auto angleOf = [&](float column) {
    // Angles run from -180 to 180, so callbacks can tell the sides by sign: of 10 sides, column 6
    // is at -144.
    return std::remainder(column * 360 / style.sides, 360.0f);
  };
  AddSheet(
      {static_cast<int>(shown.size()), style.sides, true,
       [&](int row, int column) {
         const Ring& ring = shown[row];
         const Vec3 oval = OvalPoint(angleOf(column), style.squareness);
         // The dip is full at the front and back, where x is 0, and fades to nothing at the sides.
         SurfacePoint point{{oval.x * ring.halfWidth, ring.y - ring.dip * (1 - std::abs(oval.x)),
                             ring.z + oval.z * ring.halfDepth},
                            ring.binding};
         if (style.shape) style.shape(point, angleOf(column));
         return point;
       },
       [&](int row, int column) {
         return style.paint ? style.paint(shown[row], angleOf(column + 0.5f)) : shown[row].paint;
       }});
}

// Sweeps a ring of `sides` corners along the path, which needs at least two points. A rounded bar
// gains a row at each end whose corners meet 0.7 of a radius beyond it; otherwise the ends stay
// open.
void Sculpture::AddBar(std::span<const Vec3> path, float radius, int sides, Paint paint,
                       Binding binding, bool rounded) {
  const int last = static_cast<int>(path.size()) - 1;
  const int cap = rounded ? 1 : 0;
  const Vec3 bend = glm::cross(path[1] - path[0], path[last] - path[0]);
  // One direction serves the whole bar, so its cross-section does not twist. A straight path has
  // no bend to supply it and takes a fixed one, to which the path must not be parallel.
  const Vec3 aside = glm::length(bend) > 1e-7f ? bend : Vec3(1, 0.01f, 0.02f);
  AddSheet({last + 1 + 2 * cap, sides, true,
            [&](int row, int column) -> SurfacePoint {
              const int at = std::clamp(row - cap, 0, last);
              const Vec3 along =
                  glm::normalize(path[std::min(at + 1, last)] - path[std::max(at - 1, 0)]);
              if (at != row - cap) {
                return {path[at] + along * (at == 0 ? -radius : radius) * 0.7f, binding};
              }
              const Vec3 out = glm::normalize(glm::cross(along, aside));
              const Vec3 round = OvalPoint(column * 360.0f / sides) * radius;
              return {path[at] + out * round.z + glm::cross(along, out) * round.x, binding};
            },
            [paint](int, int) { return paint; }});
}

void Sculpture::AddBlob(Vec3 centre, Vec3 radii, int sides, Paint paint, Binding binding) {
  // Half as many bands as sides, rounded up: 7 sides give 4 bands of 45 degrees each. The first
  // and last rows shrink to the poles.
  const int bands = (sides + 1) / 2;
  AddSheet({bands + 1, sides, true,
            [&](int row, int column) -> SurfacePoint {
              const Vec3 latitude = OvalPoint(row * 180.0f / bands);
              const Vec3 round = OvalPoint(column * 360.0f / sides) * latitude.x;
              return {centre + radii * Vec3(round.x, latitude.z, round.z), binding};
            },
            [paint](int, int) { return paint; }});
}

// Fans out from the first corner, so the outline must be convex or at least wholly visible from
// there. Its corners share the one normal, which need not be of unit length.
void Sculpture::AddPatch(std::span<const Vec3> outline, Vec3 facing, Paint paint, Binding binding) {
  const auto first = static_cast<std::uint32_t>(corners_.size());
  for (const Vec3& corner : outline) AddCorner({corner, binding}, facing, paint);
  for (std::uint32_t i = 2; i < outline.size(); ++i) AddTriangle(first, first + i - 1, first + i);
}

// Relights corners already added, so call it after the shapes it should cover; the points are in
// figure space, whatever the frame. Normals are replaced fully up to 0.7 of the ellipsoid and fade
// back to their own at its surface. `from` and `to` must differ.
void Sculpture::SmoothOver(Vec3 from, Vec3 to, Vec3 extent) {
  const Vec3 line = to - from;
  for (Corner& corner : corners_) {
    const Vec3 position = corner.point.position;
    const float outside = glm::length((position - (from + to) / 2.0f) / extent);
    const Vec3 nearest = Lerp(from, to, glm::dot(position - from, line) / glm::dot(line, line));
    // Raising y above the nearest point keeps the new normals from pointing down.
    const Vec3 draped = Normalised(
        Vec3(position.x, std::max(position.y, nearest.y + 0.001f), position.z) - nearest);
    corner.normal = Normalised(Lerp(draped, corner.normal, glm::smoothstep(0.7f, 1.0f, outside)));
  }
}

std::uint32_t Sculpture::AddCorner(SurfacePoint point, Vec3 normal, Paint paint) {
  point.position = frame_ * glm::vec4(point.position, 1);
  // The zero drops the frame's translation. Frames should just turn and move, since uneven scaling
  // would tilt the normals.
  corners_.push_back({point, glm::normalize(Vec3(frame_ * glm::vec4(normal, 0))), paint});
  return static_cast<std::uint32_t>(corners_.size() - 1);
}

void Sculpture::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const Vec3 origin = corners_[a].point.position;
  const Vec3 across =
      glm::cross(corners_[b].point.position - origin, corners_[c].point.position - origin);
  // Removes the empty triangles that arise where a row meets in one point.
  if (glm::length(across) < 1e-8f) return;
  const Vec3 outward = corners_[a].normal + corners_[b].normal + corners_[c].normal;
  if (glm::dot(across, outward) < 0) std::swap(b, c);
  indices_.insert(indices_.end(), {a, b, c});
}

std::shared_ptr<const Mesh> Sculpture::ToMesh() const {
  Mesh mesh{.vertices = {}, .indices = indices_};
  mesh.vertices.reserve(corners_.size());
  for (const auto& [point, normal, paint] : corners_) {
    const Binding& binding = point.binding;
    mesh.vertices.push_back({.position = point.position,
                             .normal = normal,
                             .uv = {},
                             .colour = Colour::Hex(paint).Shaded(point.shade),
                             .bones = {static_cast<std::uint8_t>(binding.bone),
                                       static_cast<std::uint8_t>(binding.other)},
                             .weights = {1 - binding.share, binding.share, 0, 0}});
  }
  return std::make_shared<const Mesh>(std::move(mesh));
}

}  // namespace content::sculpt
