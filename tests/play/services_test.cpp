/*
 * Plays the launched game through its adverts, analytics, toasts and debug keys, and judges them
 * by what is on the screen, in the lives count and in the analytics file. Nothing happens between
 * calls: the game moves on only as the test waits, steps or clicks.
 */
#include <fstream>
#include <iterator>

#include "engine/device/toast.h"
#include "play/play_test.h"
#include "progress/lives_timer.h"

namespace {

using Corvane::LivesTimer;
using testing::HasSubstr;

using ServicesPlayTest = PlayTest;

TEST_F(ServicesPlayTest, AVideoCoversTheGameAndPaysOnlyWhenWatchedToItsEnd) {
  Launch().AwaitUi("Level1");
  while (LivesTimer::Instance()->CanSpendLife()) LivesTimer::Instance()->SpendLife();
  // The first video is closed early and the offer taken again, so the zero lives checked below
  // also show that the first one paid nothing.
  for (const char* button : {"Level1", "OnClickPlay", "WatchVideoForReward", "OnClickCloseAd",
                             "WatchVideoForReward", "CloseOutOfResource"}) {
    game->Wait(1);
    game->Click(button);
  }
  game->Pause();
  game->Wait(20);
  game->Resume();
  // Twenty paused seconds have not moved the countdown, and the 4.1 seconds waited next just
  // outlast the 4 that remain.
  EXPECT_EQ(game->FindUi("AdCountdown").value().text, "4");
  EXPECT_EQ(LivesTimer::Instance()->Lives(), 0);

  game->Wait(4.1);
  EXPECT_FALSE(game->FindUi("Advert"));
  EXPECT_EQ(LivesTimer::Instance()->Lives(), 2);
}

TEST_F(ServicesPlayTest, ALaunchReportsItsSessionFirstAndSendsTheProfileFromTheMap) {
  Launch().Wait(1);
  std::ifstream file(dataFolder.Path() / "analytics-product.jsonl");
  std::string first;
  std::getline(file, first);
  EXPECT_THAT(first, HasSubstr(R"({"event":"session_started")"));
  EXPECT_THAT(first, HasSubstr(R"("counter":1,"coin":5000,"energy":5)"));
  // The first line has already been taken from the stream, so this searches only the events after
  // it.
  EXPECT_THAT(std::string(std::istreambuf_iterator<char>(file), {}),
              HasSubstr(R"("current_level_unlocked":1,)"));
}

TEST_F(ServicesPlayTest, AToastShowsAndGoesAway) {
  Launch();
  engine::Device<engine::Toast>().Show("Hello");
  game->Wait(1);
  EXPECT_EQ(game->FindUi("ToastText").value().text, "Hello");
  game->Wait(3);
  EXPECT_FALSE(game->FindUi("ToastText"));
}

TEST_F(ServicesPlayTest, TheDebugKeysWorkOnlyWhenAskedFor) {
  for (const bool askedFor : {false, true}) {
    options.game.debugTools = askedFor;
    Launch().Wait(1);
    game->Key("D");
    EXPECT_EQ(game->FindUi("UnlockAllLevels").has_value(), askedFor);
  }
}

}  // namespace
