/*
 * Builds the objects that outlive single scenes: core services, managers, stored sound settings,
 * the screens with their canvas, and the overlays. Each core service sits on its own child object.
 * The game options reach the screen map and also decide whether debug tools are added.
 */
#include "content/managers/managers.h"
#include "content/managers/overlays.h"
#include "content/scenes/scenes.h"
#include "content/screens/screen_map.h"
#include "core/audio/ovro_audio_controller.h"
#include "core/minimise_timer.h"
#include "core/pool_handler.h"
#include "core/presentation/dont_destroy_canvas.h"
#include "core/presentation/global_frame_rate.h"
#include "core/presentation/global_light_settings.h"
#include "core/scenes/persistent_scene_manager.h"
#include "engine/ui/canvas.h"
#include "screens/menu/settings_ui.h"

namespace content {

using namespace engine;
using namespace Corvane;

namespace {

void AddCoreServices(SceneObject& scene) {
  scene.AddChild("PersistentSceneManager").Add<PersistentSceneManager>();
  scene.AddChild("PoolHandler").Add<PoolHandler>();
  scene.AddChild("AudioController").Add<OvroAudioController>();
  scene.AddChild("MinimiseTimer").Add<P2::MinimiseTimer>();
  scene.AddChild("FrameRate").Add<P2::GlobalFrameRate>();
  scene.AddChild("LightSettings").Add<P2::GlobalLightSettings>();
}

// The canvas comes first because the screen manager is given it as the parent for its screens. The
// map, the parent and the startup screen are all set here, right after the manager is added.
void AddScreens(SceneObject& scene, const GameOptions& options) {
  SceneObject& canvas = scene.AddChild("Canvas-MainMenu");
  canvas.tag = "Canvas";
  canvas.Add<Canvas>();
  canvas.Add<DontDestroyCanvas>();

  auto& screens = scene.AddChild("ScreenManager").Add<P2::ScreenManager>();
  screens.m_Screens = ScreenMap(options);
  screens.m_CanvasParent = canvas;
  screens.m_StartupScreen = P2::Screen::Home;
}

}  // namespace

void BuildPersistentScene(SceneObject& scene, const GameOptions& options) {
  AddCoreServices(scene);
  AddProgressManagers(scene);
  AddServiceManagers(scene);
  scene.AddChild("SoundSettings").Add<P2::StoredSoundSettings>();
  AddScreens(scene, options);
  AddAdvertScreen(scene);
  AddToastOverlay(scene);
  // Without this option the scene holds no debug objects at all, rather than hidden ones.
  if (options.debugTools) AddDebugTools(scene);
}

}  // namespace content
