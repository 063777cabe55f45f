/*
 * Collects the picture of the active scene and checks what it lists and where things are drawn,
 * without drawing anything. Components are placed in the test world, frames are run, and
 * CollectScene fills a fresh Picture for each look.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/collect_scene.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/smoothed_motion.h"
#include "engine/graphics/world_text.h"
#include "support/world_test.h"

namespace engine {
namespace {

/// Moves along x by a fixed stride in every physics step.
struct Strider : Component {
  static constexpr float kStride = 0.3f;
  void OnPhysicsStep() override { Object().SetPosition(Object().Position() + kRight * kStride); }
};

class ScenePictureTest : public WorldTest {
 protected:
  static MeshRenderer& AddMesh(SceneObject& object) {
    auto& renderer = object.Add<MeshRenderer>();
    renderer.mesh = std::make_shared<Mesh>();
    return renderer;
  }

  static Picture Collected() {
    Picture picture;
    CollectScene(picture);
    return picture;
  }

  Camera& camera = Spawn<Camera>();
};

TEST_F(ScenePictureTest, FromTheBowlersEndTheOffSideIsOnTheLeft) {
  world->input.windowSize = {1600, 900};
  camera.fieldOfView = 90;
  // The camera looks along -z from 10 away, so +x is on its left. With 90 degrees of view, 10
  // units up reach the top edge, which makes 45 pixels a unit, and x = 5 lands 225 left of the
  // centre at 800.
  camera.Object().SetLocal({{0, 0, 10}, FromEuler({0, 180, 0})});

  const Vec2 seen = camera.WorldToScreen({5, 10, 0}).value();
  EXPECT_NEAR(seen.x, 800 - 225, 0.1);
  EXPECT_NEAR(seen.y, 0, 0.1);
  EXPECT_FALSE(camera.WorldToScreen({0, 0, 11}));
}

TEST_F(ScenePictureTest, HoldsOnlyWhatShowsInTheCamerasOwnScene) {
  Build([](SceneObject& shown) { AddMesh(shown); });
  Build([](SceneObject& invisible) { AddMesh(invisible).visible = false; });
  Build([](SceneObject& hidden) { AddMesh(hidden); }).Hide();
  world->scenes.Define("Next", [](SceneObject& scene) {
    scene.AddChild("Camera").Add<Camera>().fieldOfView = 33;
    for (const char* name : {"One", "Two"}) AddMesh(scene.AddChild(name));
  });
  world->scenes.Load("Next");
  RunFrames();
  // The new scene is loaded but not active yet, so its two meshes must not count.
  EXPECT_EQ(Collected().scene.size(), 1u);

  world->scenes.SetActive(*world->scenes.Find("Next"));
  EXPECT_EQ(Collected().scene.size(), 2u);
  EXPECT_EQ(Collected().view->fieldOfView, 33);
}

TEST_F(ScenePictureTest, SteppedMotionIsDrawnEvenlyAndAPlacementAsACut) {
  SceneObject& ball = Build([](SceneObject& object) {
    object.Add<Strider>();
    object.Add<SmoothedMotion>();
    AddMesh(object.AddChild("Model"));
  });
  const auto drawnX = [] { return Collected().scene.at(0).toWorld[3].x; };
  // Lets the smoothing gather some steps before the motion is measured.
  RunFrames(3);
  for (int frame = 0; frame < 12; ++frame) {
    const float before = drawnX();
    RunFrames();
    // Physics runs 50 steps a second against 60 frames, so an even motion is 0.3 * 50 / 60 = 0.25
    // a frame. Unsmoothed, a frame would show either 0 or 0.3.
    EXPECT_NEAR(drawnX() - before, Strider::kStride * kFrameSeconds / kPhysicsStepSeconds, 1e-4);
  }

  // No frame runs in between, so the new place must show at once instead of being blended in.
  ball.SetPosition(ball.Position() - kRight);
  EXPECT_EQ(drawnX(), ball.Position().x);
}

TEST_F(ScenePictureTest, AWorldTextIsLetteredAgainOnlyWhenItChanges) {
  auto& sign = Spawn<WorldText>([](WorldText& text) { text.text = "Get Ready"; });
  const auto lettering = [] { return Collected().scene.at(0).material.texture; };
  const auto first = lettering();
  EXPECT_EQ(lettering(), first);

  sign.text = "Champ";
  EXPECT_EQ(std::get<TextLook>(lettering()->drawing.at(0).look).text, "Champ");
}

}  // namespace
}  // namespace engine
