/*
 * Builds the two sight screens and the six floodlight masts. Each is modelled once on the +z side,
 * and AllRound then copies it at equal angles about the pitch centre. Slats, ScreenFrame and Mast
 * return painted meshes, while Lamps draws the texture for the floodlights' faces. FixtureScenery
 * groups the results by material into three pieces, so a screen's slats and its frame end up in
 * different ones.
 */
#include "content/ground/ground_layout.h"
#include "content/ground/scenery.h"
#include "content/shapes/drawing.h"
#include "content/shapes/shapes.h"

namespace content {

using namespace engine;

namespace {

// Each fixture is described as it stands beyond the origin on +z, and then turned to its places.
constexpr Colour kSlat = Colour::Hex(0xFAFBFE);
constexpr Colour kSlatShade = Colour::Hex(0xE4EAF4);
constexpr Colour kFrame = Colour::Hex(0x2458B8);

constexpr int kFloodlights = 6;
constexpr Vec3 kLampsCentre{0, 22, 40};
constexpr Vec2 kLampsSize{6.6f, 4.4f};
constexpr float kLampsTilt = -16;
constexpr Colour kSteel = Colour::Hex(0xE9EEF6);

/// `count` copies evenly round the ground.
Mesh AllRound(const Mesh& fixture, int count, float firstDegrees = 0) {
  // The copy is turned about the origin before it is moved to the pitch centre. Two copies from 0
  // degrees stand at z = 6.5 + 32.5 = 39 and at -26.
  Mesh all;
  for (int i = 0; i < count; ++i) {
    const float degrees = firstDegrees + 360 * static_cast<float>(i) / static_cast<float>(count);
    Append(all, Moved(fixture, kPitchCentre, {0, degrees, 0}));
  }
  return all;
}

Mesh Slats() {
  constexpr int kSlats = 10;
  constexpr float kHeight = kSightScreenSize.y / kSlats;
  // The shade runs over the height of a single slat, so the jump back at the next one draws the
  // line between them.
  const Mesh slat = Painted(Quad({kSightScreenSize.x, kHeight}), [](const Vertex& vertex) {
    return Mix(kSlat, kSlatShade, vertex.uv.y);
  });
  Mesh slats;
  for (int i = 0; i < kSlats; ++i) {
    const float height = kSightScreenTop - (static_cast<float>(i) + 0.5f) * kHeight;
    Append(slats, Moved(slat, {0, height, kSightScreenDistance}));
  }
  return slats;
}

// Leaves an opening of exactly the slats' size: the posts' inner edges are at x = -3.5 and 3.5,
// and the beams meet it at heights 0.4 and 4.1. The front stands at 32.4, so the slats at 32.5 sit
// slightly recessed.
Mesh ScreenFrame() {
  constexpr float kBeam = 0.2f;
  constexpr float kBottom = kSightScreenTop - kSightScreenSize.y;
  const auto beam = [](Vec2 centre, Vec2 size) {
    return Moved(Box({size, 0.3f}), {centre, kSightScreenDistance + 0.05f});
  };
  const float post = (kSightScreenSize.x + kBeam) / 2;
  const float width = kSightScreenSize.x + 2 * kBeam;
  const Mesh frame = Merged({beam({-post, kSightScreenTop / 2}, {kBeam, kSightScreenTop}),
                             beam({post, kSightScreenTop / 2}, {kBeam, kSightScreenTop}),
                             beam({0, kSightScreenTop + kBeam / 2}, {width, kBeam}),
                             beam({0, kBottom / 2}, {kSightScreenSize.x, kBottom})});
  return Painted(frame, [](const Vertex& vertex) {
    return kFrame.Shaded(Lerp(0.7f, 1.35f, vertex.position.y / kSightScreenTop));
  });
}

Mesh Mast() {
  const Mesh pole =
      Moved(Lathe({{0.3f, kLampsCentre.y - 1}, {0.7f, 0}}, 6), {0, 0, kLampsCentre.z + 0.9f});
  // Pushed back before it is tilted, so its front stays 0.02 behind the lamps at any tilt and
  // doesn't cover them. The negative tilt leans the top inward, and the lamps look down on the
  // ground.
  const Mesh housing =
      Moved(Moved(Box({kLampsSize + 0.4f, 0.5f}), {0, 0, 0.27f}), kLampsCentre, {kLampsTilt, 0, 0});
  return Painted(Merged({pole, housing}), kSteel);
}

// The picture, 288 by 192, has the same 3 to 2 shape as kLampsSize, which keeps the lamps from
// being stretched.
std::shared_ptr<const Texture> Lamps() {
  constexpr glm::ivec2 kLamps{6, 4};
  constexpr int kPitch = 48;
  const Colour glow = Colour::Hex(0xFFF1B8);
  Drawing drawing{kLamps.x * kPitch, kLamps.y * kPitch};
  drawing.Box(Vec2{kLamps * kPitch} / 2.0f, kLamps * kPitch, Colour::Hex(0x51638C));
  for (int row = 0; row < kLamps.y; ++row) {
    for (int column = 0; column < kLamps.x; ++column) {
      const Vec2 centre = (Vec2(column, row) + 0.5f) * Vec2{kPitch};
      drawing.Box(centre, Vec2{42}, BoxLook{glow, glow, kPitch, 0, {}, 7});
      drawing.Box(centre, Vec2{30}, kWhite, kPitch);
    }
  }
  return std::move(drawing).Finish();
}

}  // namespace

Scenery FixtureScenery() {
  // Half a step, 30 degrees, keeps the masts away from 0 and 180, where the screens stand.
  constexpr float kFirstMast = 180.0f / kFloodlights;
  // Must share its centre and tilt with the housing in Mast, or the two come apart.
  const Mesh lamps = Moved(Quad(kLampsSize), kLampsCentre, {kLampsTilt, 0, 0});
  const Mesh steelwork =
      Merged({AllRound(ScreenFrame(), 2), AllRound(Mast(), kFloodlights, kFirstMast)});
  return {PaintedPiece("SightScreens", AllRound(Slats(), 2)),
          PaintedPiece("Lamps", AllRound(lamps, kFloodlights, kFirstMast), Lamps()),
          {"Steelwork", Shared(steelwork), {.colour = kWhite.Shaded(1.15f), .castsShadow = false}}};
}

}  // namespace content
