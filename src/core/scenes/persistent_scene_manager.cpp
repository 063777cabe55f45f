/*
 * Loads the main menu on the first frame, then answers each finished load from a table of
 * successions. A row is chosen by the scene that has just loaded and the one that loaded before
 * it, kept in currentSceneName. The row makes the new scene active and names the one to unload; a
 * scene without a row is only recorded.
 */
#include "core/scenes/persistent_scene_manager.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/corvane_strings.h"
#include "engine/device/log.h"

namespace Corvane {
namespace {

using namespace CorvaneStrings;

struct Succession {
  std::string_view loaded;
  /// Empty for whatever came before.
  std::string_view previous;
  std::string_view unloads;
};

// The first row that fits is taken.
constexpr auto kSuccessions = std::to_array<Succession>({
    {MainMenuScene, PavonixScene, PavonixScene},
    {MainMenuScene, OnboardingScene, OnboardingScene},
    {MainMenuScene, {}, InitScene},
    {PavonixScene, OnboardingScene, OnboardingScene},
    {PavonixScene, {}, MainMenuScene},
    {OnboardingScene, {}, MainMenuScene},
});

engine::Scenes& Scenes() { return engine::World::Current().scenes; }

}  // namespace

void PersistentSceneManager::LoadSceneAdditive(const std::string& sceneName) {
  Scenes().Load(sceneName);
}

void PersistentSceneManager::UnloadScene(const std::string& sceneName) {
  Scenes().Unload(sceneName);
}

void PersistentSceneManager::OnFirstFrame() { LoadSceneAdditive(MainMenuScene); }

void PersistentSceneManager::OnSceneLoaded(engine::SceneObject& scene) {
  const auto* rule = std::ranges::find_if(kSuccessions, [&](const Succession& row) {
    // An empty previous fits anything, so rows that name one must stand first: MainMenuScene after
    // PavonixScene unloads PavonixScene, but after an unlisted scene it unloads InitScene.
    return row.loaded == scene.name && (row.previous.empty() || row.previous == currentSceneName);
  });
  if (rule != kSuccessions.end()) {
    // The new scene is made active first, so that the one being unloaded is no longer the active
    // scene.
    Scenes().SetActive(scene);
    UnloadScene(std::string(rule->unloads));
  }
  // This comes after the lookup, which still needs the former name.
  currentSceneName = scene.name;
}

void PersistentSceneManager::OnSceneUnloaded(const std::string& sceneName) {
  engine::Log::Info("PersistentSceneManager, OnSceneUnloaded, Scene name: " + sceneName);
}

}  // namespace Corvane
