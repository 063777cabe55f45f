/*
 * Builds the far backdrop as meshes whose colours are painted into their vertices: a gradient
 * dome, a ring of hills, a raised sheet of land and a scatter of cloud quads. The distances nest,
 * with the hills at 300, the clouds at 380 and the dome at 450, so a change to one radius must
 * keep that order. SkyScenery merges dome, hills and land into one untextured piece. The clouds
 * stay a piece of their own because they need a sprite and a transparent material.
 */
#include <array>
#include <cmath>

#include "content/ground/ground_layout.h"
#include "content/ground/scenery.h"
#include "content/shapes/scatter.h"
#include "content/shapes/shapes.h"

namespace content {

using namespace engine;

namespace {

constexpr float kSkyRadius = 450;
constexpr float kCloudRadius = 380;
constexpr float kHillsRadius = 300;
/// The land beyond the stands is raised to just under their rim. Nothing then lies hidden behind
/// the field, where it would cost a software rasteriser half as much as if it showed.
constexpr float kLandHeight = 11;
constexpr float kLandInnerRadius = kStandsRadius + 5.5f;

struct SkyStop {
  float elevation;
  Colour colour;
};

// Runs from the zenith down to just above the horizon. Dome makes one ring of each stop and finds
// its colour again by index, so the elevations may be unevenly spaced but must stay in falling
// order.
constexpr std::array<SkyStop, 5> kGradient{{
    {90, Colour::Hex(0x2272DC)},
    {50, Colour::Hex(0x2F86E8)},
    {26, Colour::Hex(0x4FA5F2)},
    {12, Colour::Hex(0x86C8F8)},
    {1.4f, Colour::Hex(0xD0EBFB)},
}};

constexpr Colour kHillTop = Colour::Hex(0x8FC0C4);
constexpr Colour kHillFoot = Colour::Hex(0x86BDA0);
constexpr Colour kNearLand = Colour::Hex(0x69AE72);

/// The cloud sprite holds this many shapes, one above the other.
constexpr int kCloudShapes = 3;
// Width over height of one shape: the sprite is 640 by 768, so each of its three rows is 640 by
// 256.
constexpr float kCloudAspect = 2.5f;

struct CloudBelt {
  int count;
  /// In degrees.
  float lowest;
  float highest;
  // The angle a cloud spans, in degrees, before its random scaling.
  float width;
  float opacity;
};

constexpr std::array<CloudBelt, 4> kCloudBelts{{
    {15, 4.5f, 9, 11, 0.8f},
    {11, 12, 20, 16, 0.95f},
    {7, 25, 37, 19, 0.95f},
    {4, 46, 60, 20, 0.9f},
}};

Mesh Dome() {
  constexpr int kSides = 20;
  std::vector<Vec2> profile;
  // From the bottom up, which turns the faces inward.
  for (auto stop = kGradient.rbegin(); stop != kGradient.rend(); ++stop) {
    const float angle = glm::radians(stop->elevation);
    // In floats the cosine of 90 degrees can come out a hair below zero, and the clamp keeps the
    // top ring from getting a negative radius.
    profile.push_back(kSkyRadius * Vec2{std::max(std::cos(angle), 0.0f), std::sin(angle)});
  }
  return Painted(Lathe(profile, kSides), [](const Vertex& vertex) {
    // Here uv.y climbs in equal steps from the lowest ring, while the stops are listed from the
    // top. At 0.25 the index is 0.75 * 4 = 3, the stop at 12 degrees; rounding absorbs float
    // error.
    return kGradient[std::lround((1 - vertex.uv.y) * (kGradient.size() - 1))].colour;
  });
}

Mesh Hills() {
  const Mesh hills = Sheet(90, 1, [](float u, float v) {
    const float angle = 2 * kPi * u;
    // Whole multiples of the angle make the crest meet itself where u wraps from 1 to 0. The crest
    // stays between 13 and 29, above the foot at kLandHeight.
    const float crest = 21 + 5 * std::sin(5 * angle) + 3 * std::sin(11 * angle + 1);
    return Vec3{std::sin(angle) * kHillsRadius, Lerp(crest, kLandHeight, v),
                std::cos(angle) * kHillsRadius};
  });
  return Painted(hills, [](const Vertex& vertex) { return Mix(kHillTop, kHillFoot, vertex.uv.y); });
}

Mesh Land() {
  const Mesh land = Moved(Ring(kLandInnerRadius, kSkyRadius, 16), kPitchCentre + kUp * kLandHeight);
  return Painted(land, [](const Vertex& vertex) { return Mix(kNearLand, kHillFoot, vertex.uv.y); });
}

Mesh Clouds() {
  Scatter scatter{5};
  Mesh clouds;
  int shape = 0;
  for (const CloudBelt& belt : kCloudBelts) {
    // The shape carries on from belt to belt: 15 + 11 clouds come before the third belt, so it
    // starts with shape 26 % 3 = 2.
    for (int i = 0; i < belt.count; ++i, shape = (shape + 1) % kCloudShapes) {
      // Turns the angle into a length at the clouds' distance: 11 degrees gives about 73 units,
      // then up to a quarter more or less.
      const float width = kCloudRadius * glm::radians(belt.width) * scatter.Between(0.75f, 1.25f);
      const float elevation = scatter.Between(belt.lowest, belt.highest);
      // Each cloud keeps to the middle of its own slot of the circle, so neighbours in a belt are
      // at least 0.4 of a slot apart. With 15 clouds that is 9.6 degrees between centres.
      const float share = static_cast<float>(i) + scatter.Between(0.2f, 0.8f);
      // Starting at 1 and ending at 0 mirrors the picture.
      const float left = scatter.Chance(0.5f) ? 0 : 1;
      const Rect picture{{left, static_cast<float>(shape) / kCloudShapes},
                         {1 - left, static_cast<float>(shape + 1) / kCloudShapes}};
      const Mesh cloud = Painted(Mapped(Quad({width, width / kCloudAspect}), picture),
                                 kWhite.WithAlpha(belt.opacity));
      // Pushed out first and turned second, so the turn swings the cloud around the origin instead
      // of spinning it in place.
      Append(clouds, Moved(Moved(cloud, kForward * kCloudRadius), {},
                           {-elevation, 360 * share / static_cast<float>(belt.count), 0}));
    }
  }
  return clouds;
}

}  // namespace

Scenery SkyScenery() {
  const Texture shapes{.image = {640, 768}, .sprite = "ground/clouds", .repeats = false};
  SceneryPiece clouds = PaintedPiece("Clouds", Clouds(), std::make_shared<const Texture>(shapes));
  clouds.material.transparent = true;
  return {PaintedPiece("Sky", Merged({Land(), Hills(), Dome()})), clouds};
}

}  // namespace content
