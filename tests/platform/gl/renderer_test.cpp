/*
 * Draws small pictures offscreen and compares single pixels. The tests fill the fixture's picture
 * with meshes or canvas items, Draw captures it into image, and At and Showing read colours by
 * pixel or by point in the world.
 */
#include "platform/gl/renderer.h"

#include <gtest/gtest.h>

#include "platform/asset_folder.h"
#include "platform/sdl/window.h"

namespace platform {
namespace {

using namespace engine;

constexpr Colour kRed{1, 0, 0, 1};
constexpr Colour kBlue{0, 0, 1, 1};

class RendererTest : public testing::Test {
 protected:
  void Draw() { image = renderer.Capture(picture); }

  Colour At(Vec2 pixel) const {
    // Pixels lie row by row with four bytes each, and at() throws for a pixel past the end. Alpha
    // is left out of the result.
    const auto* p =
        &image.rgba.at(4 * (static_cast<int>(pixel.y) * image.width + static_cast<int>(pixel.x)));
    return Colour::Hex(p[0] << 16 | p[1] << 8 | p[2]);
  }

  Colour Showing(Vec3 point) const {
    // Dividing by w gives -1 to 1 on both axes, which is then scaled to pixels. y is negated
    // because image rows run downwards while clip space runs upwards.
    const Vec4 clip = picture.view->WorldToClip(picture.size) * Vec4{point, 1};
    return At((Vec2{clip.x, -clip.y} / clip.w + 1.0f) / 2.0f * picture.size);
  }

  /// Level and facing up.
  SceneItem& AddSquare(Vec3 centre, float side, const Material& material) {
    const float h = side / 2;
    const Mesh mesh{{{{-h, 0, h}}, {{h, 0, h}}, {{h, 0, -h}}, {{-h, 0, -h}}}, {0, 1, 2, 0, 2, 3}};
    return picture.scene.emplace_back(SceneItem{.mesh = std::make_shared<Mesh>(mesh),
                                                .material = material,
                                                .toWorld = Placement{centre}.Matrix()});
  }

  CanvasItem& AddToCanvas(Vec2 corner, Vec2 size, decltype(CanvasItem::look) look) {
    // The matrix is filled column by column, so the corner in the last column is the shift.
    const Mat3 toWindow{1, 0, 0, 0, 1, 0, corner.x, corner.y, 1};
    return picture.canvas.emplace_back(CanvasItem{toWindow, size, kWhite, {}, std::move(look)});
  }

  // Has to come before renderer, which needs the window's graphics context to exist, and being
  // destroyed in reverse order outlives it. The picture is taller than the window, so a capture
  // does not depend on the window's size.
  Window window{Window::Mode::Offscreen, {320, 200}};
  Renderer renderer{AssetFolder()};
  Picture picture{.size = {300, 300}, .view = View{{0, 30, 0}, FromEuler({90, 0, 0}), 40}};
  Image image;
};

TEST_F(RendererTest, MeshesAppearWhereTheirPlacementOrTheirBonesPutThem) {
  AddSquare({5, 0, 5}, 2, {.colour = kRed, .lit = false});
  // Its own vertices lie far out of view; only the bone brings it in.
  SceneItem& skinned = AddSquare({}, 2, {.colour = kBlue, .lit = false});
  Mesh moved = *skinned.mesh;
  for (Vertex& vertex : moved.vertices) vertex.position.x += 100;
  skinned.mesh = std::make_shared<Mesh>(moved);
  // The vertices around x = 100 are brought to x = -5 by this bone.
  skinned.skin = {Placement{{-105, 0, 0}}.Matrix()};
  AddSquare({}, 2, {.colour = kRed, .lit = false}).toWorld =
      Placement{{0, 0, -5}, FromEuler({180, 0, 0})}.Matrix();
  Draw();

  // Half the picture covers 30 * tan 20°, about 10.9 metres, so x = 5 lies 69 pixels right of the
  // centre at 150 and z = 5 as many above it.
  EXPECT_EQ(At({219, 81}), kRed);
  EXPECT_EQ(Showing({-5, 0, 0}), kBlue);
  EXPECT_EQ(Showing({0, 0, -5}), At({0, 0})) << "a face turned away is not drawn";
}

// The sun stands at 45 degrees towards +x, so a shadow moves one metre to -x for each metre it
// falls. The caster at (3, 5, 0) darkens (0, 2, 0) on the caster below and then (-2, 0, 0), where
// both shadows meet and must be no darker than one. The caster at (14, 9, -6) shades (5, 0, -6).
TEST_F(RendererTest, ShadowsFallAlongTheSunOnceOnTheGroundAndOnOtherCasters) {
  picture.lighting.towardSun = glm::normalize(Vec3{1, 1, 0});
  AddSquare({}, 40, {.colour = kWhite.Shaded(0.8f), .castsShadow = false});
  const Material caster{.colour = kWhite.Shaded(0.8f), .doubleSided = true};
  AddSquare({0, 2, 0}, 2, caster);
  AddSquare({3, 5, 0}, 1, caster);
  AddSquare({8, 3, 6}, 1, caster);
  AddSquare({14, 9, -6}, 1, caster);  // Out of view, unlike its shadow.
  Draw();

  const float sunlit = Showing({-6, 0, -6}).g;
  const float shaded = Showing({5, 0, 6}).g;
  EXPECT_LT(shaded, sunlit * 0.75f);
  for (const Vec3& point : {Vec3{-2, 0, 0}, {-2, 0, 0.75f}, {5, 0, -6}, {0, 2, 0}}) {
    EXPECT_NEAR(Showing(point).g, shaded, 0.02) << point.x << ", " << point.y << ", " << point.z;
  }
  for (const Vec3& point : {Vec3{-2, 0, 1.2f}, {0, 2, 0.8f}, {3, 5, 0}}) {
    EXPECT_NEAR(Showing(point).g, sunlit, 0.02) << point.x << ", " << point.y << ", " << point.z;
  }
}

TEST_F(RendererTest, TheCanvasIsRoundedClippedAndBlendedInOrder) {
  picture.view.reset();
  AddToCanvas({}, picture.size, BoxLook{kBlack, kBlack});
  AddToCanvas({10, 10}, {100, 100}, BoxLook{kRed, kRed, 40});
  const auto frame = std::make_shared<Image>(Image{1, 1, {0, 0, 255, 255}});
  CanvasItem& video = AddToCanvas({60, 10}, {200, 100}, VideoLook{frame});
  video.tint = kWhite.WithAlpha(0.5f);
  video.clip = Rect{{0, 0}, {200, 80}};
  Draw();

  // This pixel is inside the box but about 51 from the corner's centre at (50, 50), more than the
  // radius of 40. The video covers x up to 260, so the black at 200 comes from its clip, whose far
  // edges are excluded.
  EXPECT_EQ(At({14, 14}), kBlack);
  EXPECT_EQ(At({30, 60}), kRed);
  EXPECT_NEAR(At({80, 60}).r, 0.5, 0.01);
  EXPECT_NEAR(At({199, 79}).b, 0.5, 0.01);
  EXPECT_EQ(At({200, 79}), kBlack);
  EXPECT_EQ(At({199, 80}), kBlack);
}

TEST_F(RendererTest, TextsAndSpritesLookTheSameAfterTheirCachesHaveTurnedOver) {
  picture.view.reset();
  AddToCanvas({}, {300, 100}, TextLook{"Six!", {.size = 60, .outlineWidth = 4}});
  AddToCanvas({0, 100}, {100, 100}, SpriteLook{"icons/star"});
  Draw();
  const Image first = image;
  // Makes sure that the sprite was drawn at all, since two blank pictures would also be equal.
  EXPECT_NE(At({50, 150}), At({299, 299}));

  // Drawn last and out of sight, these fill the glyph atlas in the middle of a picture.
  for (float size = 150; size < 400; size *= 1.15f) {
    AddToCanvas(
        {301, 0}, {1, 1},
        TextLook{"ABCDEFGHIJKLMNOPQRSTUVWXYZ",
                 {.size = size, .horizontal = TextStyle::Align::Start, .shrinksToFit = false}});
  }
  // The sprite passes through other sizes and returns to its first one, 100, as the last picture
  // can match the first only then.
  for (const float side : {60.0f, 70.0f, 80.0f, 100.0f, 100.0f}) {
    picture.canvas[1].size = Vec2{side};
    Draw();
  }
  EXPECT_TRUE(image.rgba == first.rgba);
}

}  // namespace
}  // namespace platform
