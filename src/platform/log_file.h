#pragma once

#include <filesystem>

#include "engine/device/log.h"

namespace platform {

/// While it lives, the engine log goes to pavonix.log in the data folder, and errors to the
/// terminal as well. The file and its one predecessor hold at most a megabyte each.
class LogFile {
 public:
  /// `alsoTo`, if given, gets every line too. A file that cannot be written is done without.
  explicit LogFile(const std::filesystem::path& dataFolder, engine::Log::Sink alsoTo = {});
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;
  ~LogFile();
};

}  // namespace platform
