/*
 * Models a head as rings of skull with features laid over them. SculptHead lofts the rings in the
 * skin colour, then adds the face and any full beard; SculptHair is a separate step that must be
 * told whether a hat goes on top. Marks, beard and hair find the surface by interpolating the same
 * rings, so they follow a change to the skull, while the nose and ears stand at fixed coordinates
 * and do not.
 */
#include "content/figures/head.h"

#include <algorithm>
#include <cmath>

namespace content::sculpt {

using namespace engine;
using enum Bone;
using enum Detail;

namespace {

// Shared by the lofted skin and the sums that place things on it; if the two differed, marks would
// sink in or float.
constexpr float kSquareness = 2.25f;

/// From the chin to the crown.
const std::vector<Ring> kSkull{
    {1.556f, 0.000f, 0.000f, 0.052f, 0, Head},
    {1.563f, 0.036f, 0.044f, 0.046f, 0, Head, Near},
    {1.592f, 0.064f, 0.076f, 0.024f, 0, Head},
    {1.635f, 0.078f, 0.093f, 0.012f, 0, Head, Near},
    {1.685f, 0.084f, 0.100f, 0.005f, 0, Head},
    {1.735f, 0.083f, 0.100f, 0.003f, 0, Head},
    {1.775f, 0.064f, 0.080f, 0.000f, 0, Head, Near},
    {1.800f, 0.000f, 0.000f, 0.000f, 0, Head},
};

// Interpolates the two rings around `y`: 1.690 lies between 1.685 and 1.735, so t is 0.1. The
// search skips both end rings, so `above` has a ring below it and is at most the last one.
Ring SkullAt(float y) {
  const auto above = std::find_if(kSkull.begin() + 1, kSkull.end() - 1,
                                  [y](const Ring& ring) { return ring.y >= y; });
  const Ring& below = *(above - 1);
  const float t = (y - below.y) / (above->y - below.y);
  return {y,
          std::lerp(below.halfWidth, above->halfWidth, t),
          std::lerp(below.halfDepth, above->halfDepth, t),
          std::lerp(below.z, above->z, t),
          0,
          Head};
}

/// The point `lift` off the skin at height `y`, `angle` degrees round from the nose.
Vec3 OnSkull(float angle, float y, float lift) {
  const Ring ring = SkullAt(y);
  return OvalPoint(angle, kSquareness) * Vec3(ring.halfWidth + lift, 0, ring.halfDepth + lift) +
         Vec3(0, y, ring.z);
}

/// Paints a mark, outlined as seen from the front, on the face. Higher layers cover lower ones.
void Draw(Sculpture& figure, const std::vector<Vec2>& outline, int layer, Paint paint) {
  std::vector<Vec3> corners;
  for (const Vec2& corner : outline) {
    const Ring ring = SkullAt(corner.y);
    // Solves the skull's oval for z at this x: 1 on the centre line, 0 at the side. The corner
    // must lie within the ring's half width, or the root of a negative number gives NaN.
    const float forward =
        std::pow(1 - std::pow(std::abs(corner.x) / ring.halfWidth, kSquareness), 1 / kSquareness);
    corners.emplace_back(corner, ring.z + ring.halfDepth * forward + 0.0012f * layer);
  }
  figure.AddPatch(corners, {outline[0].x * 8, 0, 1}, paint, Head);
}

std::vector<Vec2> Oval(Vec2 centre, Vec2 radii, int corners) {
  std::vector<Vec2> outline;
  for (int i = 0; i < corners; ++i) {
    const Vec3 round = OvalPoint(i * 360.0f / corners);
    outline.push_back(centre + radii * Vec2(round.z, round.x));
  }
  return outline;
}

// Models one side, with mouth and moustache running to x = 0 so that their mirror images join
// there. The early return leaves just the callback, which is why the detail is checked again
// before the nose.
void SculptFace(Sculpture& figure, const Looks& looks) {
  const int round = figure.Count(4, 6, 10);
  figure.OnBothSides([&] {
    Draw(figure, Oval({0.034f, 1.690f}, {0.0095f, 0.0100f}, round), 2, 0x24160F);
    if (!figure.Shows(Near)) return;
    Draw(figure, Oval({0.035f, 1.690f}, {0.0165f, 0.0092f}, round), 1, kChalk);
    Draw(figure,
         {{0.040f, 1.711f}, {0.014f, 1.707f}, {0.015f, 1.716f}, {0.041f, 1.720f}, {0.058f, 1.710f}},
         1, looks.hair);
    Draw(figure, {{0.013f, 1.616f}, {0, 1.615f}, {0, 1.608f}, {0.014f, 1.610f}, {0.027f, 1.621f}},
         3, Blend(looks.skin, 0x6B1E1A, 0.65f));
    if (looks.beard != Looks::Beard::None) {
      Draw(figure, {{0.018f, 1.636f}, {0, 1.635f}, {0, 1.623f}, {0.034f, 1.620f}}, 2, looks.hair);
    }
    figure.AddBlob({0.085f, 1.676f, -0.004f}, {0.010f, 0.027f, 0.017f}, figure.Count(0, 5, 6),
                   looks.skin, Head);
  });
  if (!figure.Shows(Near)) return;
  // Added once, outside the mirrored part, because it straddles the centre line.
  figure.AddLoft(
      {
          {1.638f, 0.008f, 0.004f, 0.101f, Blend(looks.skin, 0x6B1E1A, 0.2f), Head},
          {1.650f, 0.019f, 0.023f, 0.101f, looks.skin, Head},
          {1.704f, 0.006f, 0.005f, 0.099f, looks.skin, Head},
      },
      {.sides = figure.Count(0, 4, 6)});
}

void SculptBeard(Sculpture& figure, const Looks& looks) {
  const int columns = figure.Count(5, 9, 13);
  figure.AddSheet({4, columns, false,
                   [&](int row, int column) -> SurfacePoint {
                     // Of 9 columns, column 0 gives -1, an angle of -88 degrees and a top edge at
                     // 1.675; column 4 gives 0 and an edge at 1.600, still above the row at 1.592.
                     const float side = 2.0f * column / (columns - 1) - 1;
                     const float cheek = 1.600f + 0.075f * std::pow(std::abs(side), 1.3f);
                     const float y = std::array{1.556f, 1.563f, 1.592f, cheek}[row];
                     return {OnSkull(side * 88, y, row == 3 ? 0.005f : 0.007f) -
                                 Vec3(0, row < 2 ? 0.005f : 0, 0),
                             Head};
                   },
                   [&](int, int) { return looks.hair; }});
}

/// The height of the hair's edge, `angle` degrees round from the nose.
float Hairline(float angle) {
  constexpr std::array kEvery30Degrees{1.752f, 1.754f, 1.730f, 1.690f, 1.660f, 1.636f, 1.630f};
  // Folds the angle to 0 to 180, as both sides are alike: 315 becomes 45, step 1.5, and a height
  // of 1.742. The cap at 5.999 keeps `index + 1` inside the table at 180 degrees.
  const float step = std::min(std::abs(std::remainder(angle, 360.0f)) / 30, 5.999f);
  const auto index = static_cast<std::size_t>(step);
  return std::lerp(kEvery30Degrees[index], kEvery30Degrees[index + 1], step - index);
}

}  // namespace

void SculptHead(Sculpture& figure, const Looks& looks) {
  figure.AddLoft(kSkull, {.sides = figure.Count(6, 10, 14),
                          .squareness = kSquareness,
                          .paint = [&](const Ring&, float) { return looks.skin; }});
  SculptFace(figure, looks);
  if (looks.beard == Looks::Beard::Full) SculptBeard(figure, looks);
}

void SculptHair(Sculpture& figure, const Looks& looks, bool covered) {
  const int sides = figure.Count(6, 10, 14);
  figure.AddSheet(
      {covered ? 3 : 6, sides, true,
       [&](int row, int column) -> SurfacePoint {
         const float angle = column * 360.0f / sides;
         const float edge = Hairline(angle);
         // The maxima keep the rows rising where the hairline is high: in front they are 1.752,
         // 1.756 and 1.760, at the back 1.630, 1.665 and 1.735.
         const float y = std::array{
             edge, std::max(edge + 0.004f, 1.665f), std::max(edge + 0.008f, 1.735f), 1.775f, 1.792f,
             1.8f}[row];
         // The top row has no lift, so its corners meet in one point on the crown and close the
         // hair.
         const float lift = row == 0 ? 0.003f : row == 5 ? 0 : covered ? 0.006f : 0.009f;
         // Brushed up a little at the front.
         const float rise = row < 3 ? 0 : 0.016f + 0.008f * OvalPoint(angle).z * (row < 5);
         return {OnSkull(angle, y, lift) + Vec3(0, rise, 0), Head};
       },
       [&](int, int) { return looks.hair; }});
}

}  // namespace content::sculpt
