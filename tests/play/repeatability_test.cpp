#include <fstream>
#include <string>
#include <vector>

#include "engine/graphics/picture.h"
#include "play/play_test.h"
#include "playtest/players/innings.h"

namespace {

/// Pictures are dear; a prime stride still meets every phase of a delivery.
constexpr int kFramesBetweenPictures = 37;
constexpr int kBalls = 7;

class Repeatability : public PlayTest {
 protected:
  enum class Drawing { Off, On };

  /// From a new data folder, by way of the map, through an over of a match with a resize in it.
  std::vector<std::string> TraceOf(std::uint64_t seed, Drawing drawing) {
    const playtest::TemporaryFolder folder;
    options.dataFolder = folder.Path();
    options.traceFile = folder.Path() / "trace.jsonl";
    options.windowSize = {640, 360};
    options.seed = seed;
    Launch().Wait(1);
    if (drawing == Drawing::On) game->Capture();
    game->Level(12);
    PlayAnOver(drawing);
    Quit();

    std::ifstream file(options.traceFile);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
  }

  void PlayAnOver(Drawing drawing) {
    playtest::Innings innings(*game, playtest::PlayerKind::Expert, kBalls);
    for (int frame = 0; !innings.IsOver() && innings.Result().outcomes.size() < kBalls; ++frame) {
      innings.Step();
      if (innings.Result().contacts == 2) game->Resize({480, 360});
      if (drawing == Drawing::Off) continue;
      game->CollectPicture();
      if (frame % kFramesBetweenPictures == 0) {
        EXPECT_EQ(game->Capture().width, game->World().input.windowSize.x);
      }
    }
    EXPECT_GT(innings.Result().contacts, 0);
  }
};

TEST_F(Repeatability, TheSameSeedAndFingersGiveTheSameTraceWhetherOrNotFramesAreDrawn) {
  const std::vector<std::string> undrawn = TraceOf(1, Drawing::Off);
  EXPECT_EQ(TraceOf(1, Drawing::On), undrawn);
  EXPECT_NE(TraceOf(2, Drawing::Off), undrawn);
}

}  // namespace
