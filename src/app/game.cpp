/*
 * Sets up one run: the constructor locks the data folder, opens the log, checks the assets and
 * installs the local services, and Launch then builds the world on those devices. CollectPicture
 * reads that world, so Launch has to come first.
 */
#include "app/game.h"

#include <random>
#include <utility>

#include "content/scenes/scenes.h"
#include "engine/device/folders.h"
#include "engine/graphics/collect_scene.h"
#include "engine/ui/canvas.h"
#include "platform/asset_folder.h"
#include "platform/local_services.h"

namespace app {

using namespace engine;

Game::Game(const LaunchOptions& options, Log::Sink logAlsoTo)
    : options_(options), lock_(options.dataFolder), log_(options.dataFolder, std::move(logAlsoTo)) {
  const Folders folders{platform::AssetFolder(), options.dataFolder};
  platform::CheckAssets(folders.assets);
  devices.Install<Folders>(std::make_shared<Folders>(folders));
  platform::InstallLocalServices(devices, {folders.data, options.offline, options.seed});
}

World& Game::Launch() {
  // Without a seed in the options a random one is drawn, so such runs differ.
  world_ =
      std::make_unique<World>(devices, options_.seed ? *options_.seed : std::random_device{}());
  // Set before the first scene starts, so that it already finds the real size.
  world_->input.windowSize = options_.windowSize;
  content::StartGame(world_->scenes, options_.game);
  return *world_;
}

Picture Game::CollectPicture() const {
  Picture picture;
  picture.size = world_->input.windowSize;
  CollectScene(picture);
  CollectCanvases(picture);
  return picture;
}

}  // namespace app
