/*
 * Models a bat in code and hands out one shared mesh of it. The blade comes from a table of cuts:
 * SculptSide joins one strip along them, and SculptBlade puts face, edges and back together from
 * such strips and closes the toe. Handle, blade and sticker are shaped in a modelling frame, which
 * BatMesh turns into the bat's own.
 */
#include "content/figures/bat.h"

#include <glm/gtc/matrix_transform.hpp>

#include "content/figures/kit.h"
#include "content/figures/sculpture.h"
#include "content/shapes/model.h"

namespace content {

using namespace engine;
using namespace sculpt;

namespace {

constexpr Paint kWillow = 0xFFF3CF;
constexpr Paint kWillowEdge = 0xC9975A;
constexpr Paint kRubber = 0xE5484D;
constexpr Paint kSticker = 0xE5484D;
constexpr Paint kStickerInk = 0x0E1B3D;
/// How far the flat face lies in front of the handle's axis.
constexpr float kFace = 0.020f;

/// A cut through the blade. In the frame of the modelling y runs to the toe and z out of the face.
struct BladeCut {
  float along;
  float halfWidth;
  float edge;   ///< Thickness at the sides.
  float spine;  ///< Thickness down the middle of the back.
  Paint back;
};

// Keep the cuts in order toward the toe, since the strips follow the rows and the last row is
// taken for the toe's end. At 0.700 the face lies at z 0.020, the edges reach back to -0.022 and
// the spine to -0.050.
constexpr std::array<BladeCut, 8> kBlade{{
    {0.285f, 0.014f, 0.026f, 0.036f, kWillow},
    {0.325f, 0.046f, 0.026f, 0.038f, kWillow},
    {0.355f, 0.060f, 0.026f, 0.040f, kSticker},
    {0.500f, 0.061f, 0.034f, 0.054f, kStickerInk},
    {0.535f, 0.061f, 0.036f, 0.058f, kWillow},
    {0.700f, 0.062f, 0.042f, 0.070f, kWillow},
    {0.862f, 0.061f, 0.026f, 0.036f, kStickerInk},
    {kBatLength, 0.048f, 0.022f, 0.028f, kStickerInk},
}};

/// Runs a strip down the blade through the points that `across` picks from each cut.
void SculptSide(Sculpture& bat, Vec3 facing,
                const std::function<std::vector<Vec2>(const BladeCut&)>& across,
                const std::function<Paint(const BladeCut&)>& paint) {
  const auto corner = [&](int row, int column) -> SurfacePoint {
    const Vec2 point = across(kBlade[row])[column];
    return {{point.x, kBlade[row].along, kFace - point.y}, {}};
  };
  // The first cut sets the number of columns, so `across` must give equally many points for every
  // cut.
  bat.AddSheet({kBlade.size(), static_cast<int>(across(kBlade[0]).size()), false, corner,
                [&](int row, int) { return paint(kBlade[row]); }, facing});
}

void SculptBlade(Sculpture& bat) {
  using Points = std::vector<Vec2>;
  SculptSide(
      bat, {0, 0, 1},
      [](const BladeCut& cut) {
        return Points{{-cut.halfWidth, 0}, {cut.halfWidth, 0}};
      },
      [](const BladeCut&) { return kWillow; });
  // Only the +x half is described; the back ends at x 0, where its mirror image meets it.
  bat.OnBothSides([&] {
    SculptSide(
        bat, {1, 0, 0},
        [](const BladeCut& cut) {
          return Points{{cut.halfWidth, 0}, {cut.halfWidth, cut.edge}};
        },
        [](const BladeCut&) { return kWillowEdge; });
    SculptSide(
        bat, {0, 0, -1},
        [](const BladeCut& cut) {
          return Points{{cut.halfWidth, cut.edge}, {0, cut.spine}};
        },
        [](const BladeCut& cut) { return cut.back; });
  });
  // The strips leave the blade open at the toe; this five-sided patch closes it with corners from
  // the last cut.
  const BladeCut& toe = kBlade.back();
  const std::array<Vec3, 5> end{{{0, toe.along, kFace - toe.spine},
                                 {toe.halfWidth, toe.along, kFace - toe.edge},
                                 {toe.halfWidth, toe.along, kFace},
                                 {-toe.halfWidth, toe.along, kFace},
                                 {-toe.halfWidth, toe.along, kFace - toe.edge}}};
  bat.AddPatch(end, {0, 1, 0}, kStickerInk, {});
}

/// A shield with a chevron, high on the face.
void SculptSticker(Sculpture& bat) {
  const auto chevron = [&](float top, float bottom, float notch, int layer, Paint paint) {
    // Each layer lies 1 mm further out, so that the chalk chevron shows on top of the shield
    // instead of sharing its plane.
    const float z = kFace + 0.001f * layer;
    const std::array<Vec3, 6> outline{{{0, top + notch, z},
                                       {0.05f, top, z},
                                       {0.05f, bottom, z},
                                       {0, bottom + 0.04f, z},
                                       {-0.05f, bottom, z},
                                       {-0.05f, top, z}}};
    bat.AddPatch(outline, {0, 0, 1}, paint, {});
  };
  chevron(0.36f, 0.50f, 0, 1, kSticker);
  chevron(0.42f, 0.445f, 0.04f, 2, kChalk);
  // Stays 12 mm clear of the shield at the sides (0.500 to 0.512) and in the middle (0.540 to
  // 0.552), so both can use layer 1.
  chevron(0.512f, 0.53f, 0.04f, 1, kStickerInk);
}

void SculptHandle(Sculpture& bat) {
  const auto ring = [](float along, float radius, Paint paint) {
    return Ring{along, radius, radius, 0, paint, {}};
  };
  // Radius 0 closes the top. The last ring lies 0.02 m past the blade's first cut, so the two
  // overlap and leave no gap.
  bat.AddLoft({ring(-0.004f, 0, kRubber), ring(0, 0.021f, kRubber), ring(0.02f, 0.017f, kRubber),
               ring(0.275f, 0.017f, kStickerInk), ring(0.305f, 0.021f, kStickerInk)},
              {.sides = 7});
}

}  // namespace

std::shared_ptr<const Mesh> BatMesh() {
  // Built on the first call and then shared by all bats.
  static const std::shared_ptr<const Mesh> mesh = [] {
    Sculpture bat(Detail::Close);
    // The quarter turn sends the modelling y to +z and z to -y.
    bat.Within(glm::rotate(Mat4(1), glm::radians(90.0f), kRight), [&] {
      SculptHandle(bat);
      SculptBlade(bat);
      SculptSticker(bat);
    });
    return bat.ToMesh();
  }();
  return mesh;
}

SceneObject& AddBat(SceneObject& parent) {
  Material varnish;
  varnish.gloss = 0.25f;
  return AddModel(parent, "Bat", BatMesh(), varnish);
}

}  // namespace content
