/*
 * Builds the low-lying parts of the ground: striped grass, pitch, white lines and discs, and the
 * rope. The flat layers are stacked, grass at 0, pitch at 3 mm and paint at 6 mm, so that they
 * don't flicker where they overlap. The meshes are made in metres, with stripes and whitewash as
 * vertex colours, and FieldScenery hands them over as three pieces, two of them textured.
 */
#include <algorithm>
#include <cmath>

#include "content/ground/ground_layout.h"
#include "content/ground/scenery.h"
#include "content/ground/turf.h"
#include "content/shapes/shapes.h"

namespace content {

using namespace engine;

namespace {

constexpr Colour kLightStripe = Colour::Hex(0x6DC24B);
constexpr Colour kDarkStripe = Colour::Hex(0x58AF40);
constexpr Colour kOutfieldTint{0.86f, 0.93f, 0.98f};
constexpr Colour kWhitewash = Colour::Hex(0xFFFFFA);

constexpr float kGrassRadius = kStandsRadius + 0.5f;
constexpr float kStripeWidth = 2.4f;
constexpr Vec2 kGrainSize{3.4f, 9};

constexpr float kPitchHeight = 0.003f;
constexpr float kPaintHeight = 0.006f;
constexpr float kPitchRunOff = 1.7f;
// Runs from x = -1.75 to 1.75 and from z = -2.2 to 15.2; the rectangle's y stands for z.
constexpr Rect kPitchArea{{-kPitchWidth / 2 - 0.15f, kBattingStumps.z - kPitchRunOff},
                          {kPitchWidth / 2 + 0.15f, kBowlingStumps.z + kPitchRunOff}};

/// Over an area given as (x, z), with a texture's top row at the least z.
Mesh Patch(const Rect& area, float height) {
  // The corners below run anticlockwise seen from above; reversing them would turn the patch over.
  const auto at = [height](float x, float z) { return Vec3{x, height, z}; };
  return Mapped(Quad(at(area.min.x, area.max.y), at(area.max.x, area.max.y),
                     at(area.max.x, area.min.y), at(area.min.x, area.min.y)),
                {{0, 1}, {1, 0}});
}

/// Long stripes cost far less to draw than a chequer of small cells would.
Mesh Grass() {
  constexpr float kMiddleLength = 8;
  // 33 / 2.4 rounds to 14. Rounding keeps the outermost stripe's inner edge within kStandsRadius,
  // here at 32.4, so the square root below stays above zero.
  const int reach = static_cast<int>(std::round(kStandsRadius / kStripeWidth));
  Mesh grass;
  for (int stripe = -reach; stripe <= reach; ++stripe) {
    const float left = (static_cast<float>(stripe) - 0.5f) * kStripeWidth;
    const float right = (static_cast<float>(stripe) + 0.5f) * kStripeWidth;
    // The edge nearer the centre has the longer chord. Ending the stripe there lets its outer
    // corners overshoot the circle instead of leaving a gap.
    const float inner = std::min(std::abs(left), std::abs(right));
    const float end = std::sqrt(kGrassRadius * kGrassRadius - inner * inner);
    const float middle = std::min(kMiddleLength, end / 2);
    // Cutting the stripe puts vertices near the middle. With ends alone, the tint below, which is
    // worked out at vertices, would cover the whole length.
    for (const Vec2& length : {Vec2{-end, -middle}, {-middle, middle}, {middle, end}}) {
      const Rect part{{left, kPitchCentre.z + length.x}, {right, kPitchCentre.z + length.y}};
      // Drops grass that the pitch hides completely: the middle part of stripe 0, which spans x =
      // -1.2 to 1.2 and z = -1.5 to 14.5.
      if (part.Intersection(kPitchArea) == part) continue;
      Append(grass, Painted(Patch(part, 0), stripe % 2 == 0 ? kLightStripe : kDarkStripe));
    }
  }
  for (Vertex& vertex : grass.vertices) {
    const float distance = glm::distance(vertex.position, kPitchCentre);
    // Taken from the position, so the grain runs on across stripe edges. It goes far beyond 1, so
    // the texture has to repeat.
    vertex.uv = Vec2{vertex.position.x, vertex.position.z} / kGrainSize;
    vertex.colour = vertex.colour * Mix(kWhite, kOutfieldTint,
                                        glm::smoothstep(kMiddleLength, kStandsRadius, distance));
  }
  return grass;
}

/// For stumps at the origin, with the pitch toward +z.
Mesh Creases() {
  // The lines across are the wider, since they are seen from a low angle.
  constexpr float kAcross = 0.05f;
  constexpr float kAlong = 0.018f;
  constexpr float kReturn = 1.32f;
  constexpr float kWide = 0.89f;
  const auto across = [](float halfLength, float z) {
    return Patch({{-halfLength, z - kAcross}, {halfLength, z + kAcross}}, kPaintHeight);
  };
  const auto along = [](float x, float fromZ, float toZ) {
    return Patch({{x - kAlong, fromZ}, {x + kAlong, toZ}}, kPaintHeight);
  };
  // The popping crease reaches 1.85 to each side, past the pitch's 1.75 and onto the grass, which
  // the paint's height clears too.
  return Merged({across(kReturn, 0), across(kPitchWidth / 2 + 0.25f, kCreaseDepth),
                 along(-kReturn, -1.1f, kCreaseDepth), along(kReturn, -1.1f, kCreaseDepth),
                 along(-kWide, 0, 0.45f), along(kWide, 0, 0.45f)});
}

Mesh Markings() {
  constexpr int kDiscs = 44;
  // The half turn makes the far creases point back down the pitch: their popping crease lies at z
  // = 13.5 - 1.35 = 12.15.
  Mesh markings =
      Merged({Moved(Creases(), kBattingStumps), Moved(Creases(), kBowlingStumps, {0, 180, 0})});
  const Mesh disc = Moved(Disc(0.13f, 8), {0, kPaintHeight, kInnerRingRadius});
  for (int i = 0; i < kDiscs; ++i) {
    // Discs are about 8.2 degrees apart. The half step keeps them off the line through the stumps.
    Append(markings,
           Moved(disc, kPitchCentre, {0, (static_cast<float>(i) + 0.5f) * 360 / kDiscs, 0}));
  }
  return Painted(std::move(markings), kWhitewash);
}

// A low ridge without an underside: the profile climbs from the inner foot to a crest 0.126 m high
// and drops to the outer foot.
Mesh Rope() {
  constexpr int kLengths = 72;
  constexpr float kThickness = 0.09f;
  const Mesh rope = Lathe({{kRopeRadius - kThickness, 0},
                           {kRopeRadius, kThickness * 1.4f},
                           {kRopeRadius + kThickness, 0}},
                          kLengths);
  // Crest vertices are white and feet greyish, so the sides shade between them. The move leaves
  // heights alone, so testing y still works.
  return Painted(Moved(rope, kPitchCentre), [](const Vertex& vertex) {
    return vertex.position.y > 0 ? kWhitewash : Colour::Hex(0xC3D2C6);
  });
}

}  // namespace

Scenery FieldScenery() {
  const auto sunlit = [](const char* name, Mesh mesh, std::shared_ptr<const Texture> texture) {
    return SceneryPiece{
        name, Shared(std::move(mesh)), {.texture = std::move(texture), .castsShadow = false}};
  };
  return {sunlit("Grass", Grass(), GrassGrain()),
          sunlit("Pitch", Patch(kPitchArea, kPitchHeight), PitchSurface(kPitchArea)),
          PaintedPiece("Markings", Merged({Markings(), Rope()}))};
}

}  // namespace content
