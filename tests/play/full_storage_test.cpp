/*
 * Runs the game as a process of its own with its data on a tiny disk, fills that disk before a
 * match is won, and then makes room again. The save is read from outside the game: first to see
 * that the win is missing, then to see that it arrived, either while the game idles or as it
 * quits.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "kill_game/game_files.h"
#include "kill_game/game_process.h"
#include "play/winning_launch.h"
#include "playtest/temporary_folder.h"

namespace {

namespace fs = std::filesystem;
using kill_game::GameProcess;

/// A small file system of its own, which the test can fill. Only root may make one.
class SmallDisk {
 public:
  explicit SmallDisk(const fs::path& at) : at_(at) {
    fs::create_directories(at);
    // Without the right to mount this only leaves the flag false, and the test skips itself.
    isMounted_ = mount("pavonix-test", at.c_str(), "tmpfs", 0, "size=2m") == 0;
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  ~SmallDisk() {
    // Detaching works even if something still has a file open there.
    if (isMounted_) umount2(at_.c_str(), MNT_DETACH);
  }

  bool IsMounted() const { return isMounted_; }

  /// Takes up every byte that is left.
  void Fill() const {
    const int file = open((at_ / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const std::vector<char> block(4096, 'x');
    while (write(file, block.data(), block.size()) > 0) {
    }
    // Another error, such as a filler that could not be opened, must not pass for a full disk.
    ASSERT_EQ(errno, ENOSPC);
    close(file);
  }
  void MakeRoom() const { fs::remove(at_ / "filler"); }

 private:
  fs::path at_;
  bool isMounted_ = false;
};

TEST(FullStorage, AWinThatFoundTheDiskFullIsSavedOnceThereIsRoomWithNothingMoreToDo) {
  const struct {
    const char* when;
    std::string then;
  } afterwards[] = {{"within 5 s of play", "wait 5"}, {"at a clean quit", ""}};
  for (const auto& [when, then] : afterwards) {
    const playtest::TemporaryFolder folder;
    const kill_game::Launch launch = WinningLaunchIn(folder.Path());
    // The order of these matters: the game is destroyed first, then the disk is unmounted, and the
    // folder that holds it goes last.
    const SmallDisk disk(launch.dataFolder);
    if (!disk.IsMounted()) GTEST_SKIP() << "cannot mount a small disk without being root";

    GameProcess game(launch);
    game.Ask("await OpenSettings");
    const int coins = game.NumberShown("CoinsText");
    disk.Fill();
    game.Ask("level 1");
    ASSERT_TRUE(game.Ask("bat expert").at("won").get<bool>()) << when;
    const int reward = game.NumberShown("RewardText");
    // This proves that the save really failed; otherwise the checks below would show nothing.
    ASSERT_EQ(kill_game::ReadSave(launch.dataFolder).stars.at(0), 0) << when;

    disk.MakeRoom();
    if (then.empty()) {
      game.Quit();
    } else {
      game.Ask(then);
    }
    const kill_game::SavedProgress saved = kill_game::ReadSave(launch.dataFolder);
    EXPECT_GT(saved.stars.at(0), 0) << when;
    EXPECT_EQ(saved.coins, coins + reward) << when;
  }
}

}  // namespace
