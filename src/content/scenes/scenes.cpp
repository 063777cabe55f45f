#include "content/scenes/scenes.h"

#include "content/screens/map_pages.h"
#include "core/corvane_strings.h"
#include "core/scenes/persistent_scene_loader.h"

namespace content {

using namespace engine;
using namespace Corvane;

void StartGame(Scenes& scenes, const GameOptions& options) {
  // Read now: the map is built when it first opens, where a failure leaves the window blank
  // instead of stopping the launch.
  MapPages();
  const auto define = [&](const char* name, void (*build)(SceneObject&, const GameOptions&)) {
    scenes.Define(name, [build, options](SceneObject& scene) { build(scene, options); });
  };
  scenes.Define(CorvaneStrings::InitScene, [](SceneObject& scene) {
    scene.AddChild("PersistentSceneLoader").Add<PersistentSceneLoader>();
  });
  define(CorvaneStrings::PersistentManagersScene, BuildPersistentScene);
  define(CorvaneStrings::MainMenuScene, BuildMainMenuScene);
  define(CorvaneStrings::PavonixScene, BuildMatchScene);
  define(CorvaneStrings::OnboardingScene, BuildTutorialScene);
  scenes.Open(CorvaneStrings::InitScene);
}

}  // namespace content
