/*
 * Picks the folder for progress from the environment, and guards a folder with an flock that lasts
 * as long as its descriptor stays open.
 */
#include "platform/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

namespace platform {

namespace fs = std::filesystem;

fs::path DefaultDataFolder() {
  // An empty variable counts as unset, or the path would become relative to the working directory.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) {
    return fs::path(data) / "pavonix";
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return fs::path(home) / ".local/share/pavonix";
  }
  throw std::runtime_error("there is no home folder to keep progress in; give --data-dir");
}

DataFolderLock::DataFolderLock(const fs::path& folder) {
  const auto unusable = [&](const std::string& reason) {
    return std::runtime_error("cannot use the data folder " + folder.string() + ": " + reason);
  };
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) throw unusable(error.message());

  // The folder itself is locked, which takes no room: the game still starts on a full disk.
  descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor_ < 0) throw unusable(std::strerror(errno));
  // LOCK_NB makes flock fail at once with EWOULDBLOCK instead of waiting for the other game to
  // end.
  if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    // A constructor that throws runs no destructor, so the descriptor is closed here.
    close(descriptor_);
    throw std::runtime_error("the game is already running with the data folder " + folder.string());
  }
}

DataFolderLock::~DataFolderLock() { close(descriptor_); }

}  // namespace platform
