#pragma once

#include <filesystem>

namespace platform {

/// The game's place in the user's standard data folder. It need not exist yet.
std::filesystem::path DefaultDataFolder();

/// Makes the data folder and holds it against other copies of the game, which would overwrite each
/// other's progress. The hold ends with this object or with the process, however that dies.
class DataFolderLock {
 public:
  /// Throws std::runtime_error, with one clear line, if the folder cannot be made or is held.
  explicit DataFolderLock(const std::filesystem::path& folder);
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;
  ~DataFolderLock();

 private:
  int descriptor_ = -1;
};

}  // namespace platform
