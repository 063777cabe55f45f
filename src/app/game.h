#pragma once

#include <memory>

#include "app/launch_options.h"
#include "engine/device/calendar.h"
#include "engine/graphics/picture.h"
#include "engine/scene/world.h"
#include "platform/data_folder.h"
#include "platform/log_file.h"

namespace app {

/// One run of the game on a data folder, from launch to quit, with no window of its own.
class Game {
 public:
  /// Checks the assets and takes the data folder; the run has not begun yet. Throws
  /// std::runtime_error, with one clear line, if it cannot. `logAlsoTo` sees every log line.
  explicit Game(const LaunchOptions& options, engine::Log::Sink logAlsoTo = {});

  /// Those that depend on the way of playing are installed by the caller, before Launch: the
  /// calendar, the haptics and, if there is any, the sound.
  engine::Devices devices;

  /// Opens the first scene. The run ends with this object.
  engine::World& Launch();

  /// What the present frame shows.
  engine::Picture CollectPicture() const;

 private:
  LaunchOptions options_;
  platform::DataFolderLock lock_;
  platform::LogFile log_;
  std::unique_ptr<engine::World> world_;
};

}  // namespace app
