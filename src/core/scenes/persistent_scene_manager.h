#pragma once

#include <string>

#include "core/singleton.h"

namespace Corvane {

/// Loads scenes for the whole run, beginning with the main menu. The menu, the match and the
/// tutorial each become the active scene once loaded, and the scene that they replace is unloaded.
class PersistentSceneManager final : public Singleton<PersistentSceneManager>,
                                     public engine::SceneObserver {
 public:
  /// Returns at once. No request is refused, so ask for each transition once.
  void LoadSceneAdditive(const std::string& sceneName);

 private:
  void OnFirstFrame() override;
  void OnSceneLoaded(engine::SceneObject& scene) override;
  void OnSceneUnloaded(const std::string& sceneName) override;
  static void UnloadScene(const std::string& sceneName);

  /// The scene that loaded last, whichever that was.
  std::string currentSceneName;
};

}  // namespace Corvane
