/*
 * Checks small components that act on the object or scene they are placed in, mostly by letting
 * frames run and reading the state they leave.
 */
#include "core/presentation/canvas_sorting_override.h"
#include "core/presentation/dont_destroy_canvas.h"
#include "core/presentation/global_light_settings.h"
#include "core/presentation/rotate.h"
#include "core/presentation/touchable.h"
#include "engine/graphics/lighting.h"
#include "support/world_test.h"

namespace {

using namespace engine;
using namespace Corvane;
using Presentation = WorldTest;

TEST_F(Presentation, TheFirstKeptCanvasWins) {
  world->scenes.Define("Menu", [](SceneObject& s) { s.AddChild("C").Add<DontDestroyCanvas>(); });
  world->scenes.Open("Menu");
  const Ref<DontDestroyCanvas> first = DontDestroyCanvas::instance;
  world->scenes.Unload("Menu");
  // Loading the scene again builds a second canvas, which must give way to the one kept from the
  // first time.
  world->scenes.Load("Menu");
  RunFrames();
  EXPECT_THAT(world->FindAll<DontDestroyCanvas>(), testing::ElementsAre(first.Get()));
}

TEST_F(Presentation, SmallComponentsSetUpTheirObjects) {
  // Starting from black shows that the colour found later was set by the component.
  Lighting::Current().ambient = kBlack;
  SceneObject& object = Build([](SceneObject& it) {
    it.SetLocalEuler({10, 20, 30});
    it.Add<Rotate>();
    it.Add<Canvas>();
    it.Add<Touchable>();
    it.Add<CanvasSortingOverride>();
    it.Add<P2::GlobalLightSettings>();
  });
  // This one sits on an object without a Canvas and must cope with that.
  Spawn<CanvasSortingOverride>();
  RunSeconds(1);
  // One second turns the object by 100 degrees about y, from 20 to 120, and leaves x and z as they
  // were.
  EXPECT_LT(glm::distance(object.Euler(), Vec3(10, 120, 30)), 0.01f);
  EXPECT_TRUE(object.Get<Canvas>()->overridesSorting);
  EXPECT_EQ(object.Get<Canvas>()->sortingOrder, 2);
  EXPECT_EQ(Lighting::Current().ambient, Colour::Hex(0xB5C0D4));
}

}  // namespace
