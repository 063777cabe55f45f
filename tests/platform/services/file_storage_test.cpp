#include "platform/services/file_storage.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <functional>

#include "platform/services/queued_toast.h"
#include "platform/services/save_failure_message.h"
#include "playtest/temporary_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

/// What the player is told after a write into `folder`.
std::optional<std::string> ToastAfterWriting(const fs::path& folder) {
  const auto toast = std::make_shared<QueuedToast>();
  FileStorage storage(folder, toast);
  EXPECT_FALSE(storage.Write("PlayerData.dat", "progress"));
  return toast->TakeNext();
}

TEST(FileStorageTest, AFailedWriteSaysWhatWentWrong) {
  const struct {
    const char* failure;
    std::function<fs::path(const fs::path&)> stage;
    const char* told;
  } failures[] = {
      {"full storage",
       [](const fs::path& scratch) {
         // Every write to this device fails for want of room.
         fs::create_symlink("/dev/full", scratch / "PlayerData.dat.tmp");
         return scratch;
       },
       "Progress could not be saved. The storage is full."},
      {"a file in place of the folder",
       [](const fs::path& scratch) {
         std::ofstream(scratch / "data");
         return scratch / "data";
       },
       "Progress could not be saved: Not a directory."},
  };
  for (const auto& [failure, stage, told] : failures) {
    const playtest::TemporaryFolder scratch;
    EXPECT_EQ(ToastAfterWriting(stage(scratch.Path())), told) << failure;
  }
}

TEST(FileStorageTest, AFolderThatMayNotBeWrittenToIsNamedAsSuch) {
  if (geteuid() == 0) GTEST_SKIP() << "a folder's permissions do not stop root";
  const playtest::TemporaryFolder scratch;
  fs::permissions(scratch.Path(), fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_EQ(ToastAfterWriting(scratch.Path()),
            "Progress could not be saved. The data folder may not be written to.");
  fs::permissions(scratch.Path(), fs::perms::owner_all);
}

TEST(FileStorageTest, EachKindOfFailureHasItsOwnWords) {
  const std::pair<std::error_code, const char*> failures[] = {
      {{ENOSPC, std::generic_category()}, "Progress could not be saved. The storage is full."},
      {{EDQUOT, std::generic_category()}, "Progress could not be saved. The storage is full."},
      {{EROFS, std::system_category()}, "Progress could not be saved. The storage is read-only."},
      {{EACCES, std::generic_category()},
       "Progress could not be saved. The data folder may not be written to."},
      {{EPERM, std::system_category()},
       "Progress could not be saved. The data folder may not be written to."},
      {{EFBIG, std::generic_category()}, "Progress could not be saved: File too large."},
      {{EIO, std::system_category()}, "Progress could not be saved: Input/output error."},
  };
  for (const auto& [error, told] : failures) {
    EXPECT_EQ(SaveFailureMessage(error), told) << error.message();
  }
}

}  // namespace
}  // namespace platform
