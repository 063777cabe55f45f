#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string>

#include "playtest/driver.h"
#include "playtest/temporary_folder.h"

/// The whole game on a data folder of its own. A callback that throws fails the test.
class PlayTest : public testing::Test {
 protected:
  ~PlayTest() override { Quit(); }

  /// Quits if the game is running, and launches it with `options`.
  playtest::Driver& Launch() {
    Quit();
    game = std::make_unique<playtest::Driver>(options);
    return *game;
  }

  void Quit() {
    if (!game) return;
    game.reset();
    EXPECT_EQ(engine::World::FailedCallbacks(), 0);
  }

  playtest::TemporaryFolder dataFolder;
  playtest::Options options{.dataFolder = dataFolder.Path(), .skipTutorial = true};
  std::unique_ptr<playtest::Driver> game;
};
