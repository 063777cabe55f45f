#include "platform/services/file_storage.h"

#include <fcntl.h>
#include <fmt/core.h>

#include <system_error>
#include <utility>

#include "engine/device/log.h"
#include "platform/services/open_file.h"
#include "platform/services/save_failure_message.h"

namespace fs = std::filesystem;
using engine::Log;

namespace platform {
namespace {

/// Far more than any file of ours.
constexpr std::size_t kMostBytesRead = 1 << 20;

/// Makes a rename survive a loss of power. Not every file system can, and the new file is in place
/// whether or not this works.
void SyncFolder(const fs::path& folder) {
  try {
    OpenFile(folder, O_RDONLY | O_DIRECTORY).Sync();
  } catch (const std::system_error& error) {
    Log::Warning(fmt::format("FileStorage, cannot sync the data folder: {}", error.what()));
  }
}

}  // namespace

FileStorage::FileStorage(fs::path folder, std::shared_ptr<engine::Toast> toast)
    : folder_(std::move(folder)), toast_(std::move(toast)) {}

bool FileStorage::Exists(std::string_view name) const {
  // A file that cannot be looked at may well be there, and must not be taken for a missing one.
  std::error_code ignored;
  return fs::symlink_status(folder_ / name, ignored).type() != fs::file_type::not_found;
}

std::optional<std::string> FileStorage::Read(std::string_view name) const {
  if (!Exists(name)) return std::nullopt;
  return OpenFile(folder_ / name, O_RDONLY | O_NONBLOCK).ReadAll(kMostBytesRead);
}

bool FileStorage::Write(std::string_view name, std::string_view bytes) {
  const std::string target(name);
  if (const std::error_code error = Replace(target, bytes)) {
    const bool wasOwed = owed_.contains(target);
    owed_.insert_or_assign(target, std::string(bytes));
    if (!wasOwed) {
      Log::Error(fmt::format("FileStorage, cannot write {}: {}", name, error.message()));
      toast_->Show(SaveFailureMessage(error));
    }
    return false;
  }
  if (owed_.erase(target) > 0) LogWrittenAtLast(target);
  return true;
}

bool FileStorage::WriteOwed() {
  for (auto owed = owed_.begin(); owed != owed_.end();) {
    if (Replace(owed->first, owed->second)) {
      ++owed;
    } else {
      LogWrittenAtLast(owed->first);
      owed = owed_.erase(owed);
    }
  }
  return owed_.empty();
}

void FileStorage::SetAside(std::string_view name) {
  if (Exists(name)) toSetAside_.emplace(name);
}

void FileStorage::MoveAside(std::string_view name) {
  toSetAside_.erase(std::string(name));
  owed_.erase(std::string(name));
  if (!Exists(name)) return;
  try {
    KeepUnderFreeName(name);
    fs::remove(folder_ / name);
  } catch (const std::system_error& error) {
    Log::Error(fmt::format("FileStorage, cannot move {} aside: {}", name, error.code().message()));
  }
}

std::error_code FileStorage::Replace(const std::string& name, std::string_view bytes) {
  const fs::path temporary = folder_ / (name + ".tmp");
  try {
    OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    file.WriteAll(bytes);
    file.Sync();
    file.Close();
    if (toSetAside_.contains(name) && Exists(name)) KeepUnderFreeName(name);
    toSetAside_.erase(name);
    fs::rename(temporary, folder_ / name);
  } catch (const std::system_error& error) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return error.code();
  }
  SyncFolder(folder_);
  return {};
}

void FileStorage::LogWrittenAtLast(std::string_view name) {
  Log::Warning(fmt::format("FileStorage, {} is written at last", name));
}

void FileStorage::KeepUnderFreeName(std::string_view name) const {
  std::string kept;
  int number = 0;
  do {
    kept = fmt::format("{}.kept-{}", name, ++number);
  } while (fs::exists(fs::symlink_status(folder_ / kept)));

  // With a second link there is no moment at which a crash would leave no file under `name`.
  std::error_code cannotLink;
  fs::create_hard_link(folder_ / name, folder_ / kept, cannotLink);
  if (cannotLink) fs::rename(folder_ / name, folder_ / kept);
  Log::Warning(fmt::format("FileStorage, {} was moved aside to {}", name, kept));
}

}  // namespace platform
