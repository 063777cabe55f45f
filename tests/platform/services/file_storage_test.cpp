/*
 * Makes the storage's writes fail in real ways and checks three things: the words the player gets,
 * how often he gets them, and what becomes of the data. The storage hands its message to a
 * QueuedToast, from which the tests take it. Failures come from the file system itself, mostly by
 * spoiling the path of the ".tmp" file that a write goes through. WriteOwed then tries again what
 * could not be written, and its result says whether nothing is left owing.
 */
#include "platform/services/file_storage.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "engine/device/log.h"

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
  // `stage` prepares the scratch folder and returns the path that the storage is to take for its
  // folder, which need not be the scratch folder itself.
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
         // A plain file stands where the storage expects a folder, so a path below it fails with
         // ENOTDIR.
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
  // The folder can still be listed and entered, but no file can be created in it.
  fs::permissions(scratch.Path(), fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_EQ(ToastAfterWriting(scratch.Path()),
            "Progress could not be saved. The data folder may not be written to.");
  fs::permissions(scratch.Path(), fs::perms::owner_all);
}

TEST(FileStorageTest, EachKindOfFailureHasItsOwnWords) {
  // Codes of both categories are used, so the choice of words must not hang on which one an error
  // carries. Full storage and a used-up quota share their words, as do the two kinds of refusal.
  // An error without words of its own gets the system's text after a colon.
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

/// A folder in place of the temporary file stops every write of `name` until it is lifted.
class BlockedWrites {
 public:
  // The block sits at `name` plus ".tmp", so the file called `name` is left alone and can still be
  // read while its writes fail.
  BlockedWrites(const fs::path& folder, const std::string& name)
      : block_(folder / (name + ".tmp")) {
    fs::create_directory(block_);
    // A folder with something in it outlives the storage's removal of a failed temporary file.
    std::ofstream(block_ / "in the way");
  }
  void Lift() const { fs::remove_all(block_); }

 private:
  fs::path block_;
};

// A file that is missing or cannot be opened reads as empty.
std::string Contents(const fs::path& file) {
  std::ifstream stream(file);
  return {std::istreambuf_iterator<char>(stream), {}};
}

/// Counts the storage's lines at error level.
class ErrorCount {
 public:
  // The sink holds a pointer to this object, so the object must stay where it is for as long as
  // the sink is set.
  ErrorCount() {
    engine::Log::SetSink([this](engine::LogLevel level, std::string_view) {
      errors_ += level == engine::LogLevel::Error;
    });
  }
  // The sink goes before the counter it writes to does.
  ~ErrorCount() { engine::Log::SetSink({}); }
  int Errors() const { return errors_; }

 private:
  int errors_ = 0;
};

TEST(FileStorageTest, WhatFailedToBeWrittenIsOwedUntilItIsWrittenAndEachRunOfFailuresIsToldOnce) {
  const playtest::TemporaryFolder folder;
  const auto toast = std::make_shared<QueuedToast>();
  FileStorage storage(folder.Path(), toast);
  ASSERT_TRUE(storage.Write("PlayerData.dat", "old"));
  ASSERT_TRUE(storage.WriteOwed());

  // Counting starts after the write that succeeded, with nothing owed.
  const ErrorCount log;
  const BlockedWrites block(folder.Path(), "PlayerData.dat");
  const BlockedWrites blockPreferences(folder.Path(), "preferences.json");
  EXPECT_FALSE(storage.Write("PlayerData.dat", "newer"));
  EXPECT_FALSE(storage.Write("preferences.json", "{}"));
  // This replaces "newer" as what is owed for the file: only the newest contents matter.
  EXPECT_FALSE(storage.Write("PlayerData.dat", "newest"));
  EXPECT_FALSE(storage.WriteOwed());
  EXPECT_EQ(Contents(folder.Path() / "PlayerData.dat"), "old");
  // There is one error for each of the two files, though PlayerData.dat was refused twice and
  // WriteOwed failed as well.
  EXPECT_EQ(log.Errors(), 2);
  // The player gets a single message for the whole run, whichever files it touches.
  EXPECT_TRUE(toast->TakeNext());
  EXPECT_FALSE(toast->TakeNext());

  block.Lift();
  // The result is still false because the preferences are blocked, but that does not hold up
  // PlayerData.dat, which is written now.
  EXPECT_FALSE(storage.WriteOwed());
  EXPECT_EQ(Contents(folder.Path() / "PlayerData.dat"), "newest");
  blockPreferences.Lift();
  EXPECT_TRUE(storage.WriteOwed());
  EXPECT_EQ(Contents(folder.Path() / "preferences.json"), "{}");

  // The run is over, so the next failure is told again; and a write that succeeds pays its debt.
  const BlockedWrites again(folder.Path(), "PlayerData.dat");
  EXPECT_FALSE(storage.Write("PlayerData.dat", "later"));
  EXPECT_EQ(log.Errors(), 3);
  EXPECT_TRUE(toast->TakeNext());
  again.Lift();
  // This write makes the owed "later" out of date. Were it still owed, WriteOwed would put it over
  // "latest".
  EXPECT_TRUE(storage.Write("PlayerData.dat", "latest"));
  EXPECT_TRUE(storage.WriteOwed());
  EXPECT_EQ(Contents(folder.Path() / "PlayerData.dat"), "latest");
}

TEST(FileStorageTest, AFileMovedAsideIsOwedNothing) {
  const playtest::TemporaryFolder folder;
  FileStorage storage(folder.Path(), std::make_shared<QueuedToast>());
  ASSERT_TRUE(storage.Write("PlayerData.dat", "progress"));
  const BlockedWrites block(folder.Path(), "PlayerData.dat");
  ASSERT_FALSE(storage.Write("PlayerData.dat", "more progress"));

  // Moving the file aside must also drop the owed "more progress", or WriteOwed would bring the
  // file back once the block is lifted.
  storage.MoveAside("PlayerData.dat");
  block.Lift();
  EXPECT_TRUE(storage.WriteOwed());
  EXPECT_FALSE(fs::exists(folder.Path() / "PlayerData.dat"));
  // The copy holds what last reached the disk, not the contents whose write failed.
  EXPECT_EQ(Contents(folder.Path() / "PlayerData.dat.kept-1"), "progress");
}

}  // namespace
}  // namespace platform
