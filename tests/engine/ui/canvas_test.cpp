/*
 * Builds small canvases and checks where rectangles land in the window, which sprites are drawn
 * and in what order, and what the listing of visible elements reports. Positions are set in canvas
 * units around a centre with y upward, while window results are pixels from the top left with y
 * downward. Sprites carry their object's name, so a draw order can be compared as a list of names.
 */
#include "support/canvas_test.h"

#include "engine/graphics/picture.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_graphics.h"
#include "engine/ui/ui_listing.h"

namespace engine {
namespace {

using testing::ElementsAre;

UiRect& AddSprite(SceneObject& parent, const std::string& name, Vec2 position = {}) {
  UiRect& rect = AddRect(parent, name, position, {100, 100});
  rect.Object().Add<UiImage>(name);
  return rect;
}

std::vector<CanvasItem> Drawn() {
  Picture picture;
  CollectCanvases(picture);
  return picture.canvas;
}

std::vector<std::string> DrawnSprites() {
  std::vector<std::string> names;
  // std::get throws for an item that is not a sprite, so this suits scenes that draw nothing else.
  for (const CanvasItem& item : Drawn()) names.push_back(std::get<SpriteLook>(item.look).name);
  return names;
}

TEST_F(CanvasTest, AnchorsFollowTheWindowFromFourByThreeToUltraWide) {
  SceneObject& safe = AddStretchedRect(canvas, "Safe", {20, 20}).Object();
  AddRect(safe, "Corner", {-100, -50}, {200, 100}, Anchor::kTopRight);
  // The expected corners fit a scale that is the smaller of width / 1920 and height / 1080: 1,
  // then 0.5, then 2. At 960 by 720 the inset of 20 becomes 10 pixels, so the corner's right edge
  // is at 950.
  const struct {
    Vec2 window;
    Rect corner;
  } cases[] = {{{1920, 1080}, {{1700, 20}, {1900, 120}}},
               {{960, 720}, {{850, 10}, {950, 60}}},
               {{5040, 2160}, {{4600, 40}, {5000, 240}}}};
  for (const auto& [window, corner] : cases) {
    world->input.windowSize = window;
    EXPECT_THAT(FindVisibleUi("Corner")->rect.min, IsNearPoint(corner.min));
    EXPECT_THAT(FindVisibleUi("Corner")->rect.max, IsNearPoint(corner.max));
  }
}

TEST_F(CanvasTest, ScaleAndTurnApplyAboutThePivotAndReachTheChildren) {
  SceneObject& parent = AddRect(canvas, "Parent", {100, 0}, {400, 400}).Object();
  parent.SetLocalScale(Vec3{2});
  parent.SetLocalEuler({0, 0, 90});
  UiRect& child = AddSprite(parent, "Child", {50, 0});
  // The child's 50 doubles to 100 along x, the turn makes it 100 along y, and the parent adds 100
  // along x.
  EXPECT_THAT(child.CanvasPosition(), IsNearPoint(Vec2{100, 100}));
  // A quarter turn anticlockwise takes the top left corner to the bottom left.
  EXPECT_THAT(Vec2{Drawn().at(0).toWindow[2]}, IsNearPoint(Vec2{960, 540}));
  // The way back undoes this in reverse: (-100, 0) from the parent turns to (0, 100) and halves to
  // (0, 50).
  child.SetCanvasPosition({0, 0});
  EXPECT_THAT(child.anchoredPosition, IsNearPoint(Vec2{0, 50}));
}

TEST_F(CanvasTest, DrawsInTreeOrderUnlessSortedAndLeavesOutWhatCannotBeSeen) {
  auto& inner = AddSprite(canvas, "First").Object().Add<Canvas>();
  // The order has no effect until overridesSorting is set below; till then the nested canvas keeps
  // its place in the tree.
  inner.sortingOrder = 2;
  AddSprite(AddSprite(canvas, "Second").Object(), "Third");
  AddSprite(canvas, "Hidden").Object().Hide();
  AddSprite(canvas, "Faded").Object().Add<CanvasGroup>().alpha = 0;
  AddSprite(canvas, "Outside", {1200, 0});
  SceneObject& hatch = AddRect(canvas, "Hatch", {}, {100, 100}).Object();
  hatch.Add<UiClip>();
  AddSprite(hatch, "Clipped", {400, 0});
  EXPECT_THAT(DrawnSprites(), ElementsAre("First", "Second", "Third"));
  inner.overridesSorting = true;
  EXPECT_THAT(DrawnSprites(), ElementsAre("Second", "Third", "First"));
}

TEST_F(CanvasTest, ListsAButtonWithItsLabelAndAsUnusableOnceItIsCovered) {
  SceneObject& button = AddRect(canvas, "Play", {}, {200, 100}).Object();
  button.Add<Button>();
  AddStretchedRect(button, "Label").Object().Add<UiText>("PLAY");
  EXPECT_EQ(FindVisibleUi("Play")->text, "PLAY");
  EXPECT_TRUE(FindVisibleUi("Play")->interactable);
  canvas.AddChild("Popup").Add<PointerArea>();
  EXPECT_FALSE(FindVisibleUi("Play")->interactable);
}

}  // namespace
}  // namespace engine
