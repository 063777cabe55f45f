/*
 * Drives the lives timer with a calendar moved by hand, either while the world runs or between a
 * restart and a new timer. Expectations read as the lives followed by the time to the next one,
 * which comes every ten minutes until there are ten.
 */
#include "progress/lives_timer.h"

#include "engine/device/preferences.h"
#include "support/launch_test.h"

namespace Corvane {
namespace {

using namespace std::chrono_literals;

class LivesTimerTest : public LaunchTest {
 protected:
  void SetUp() override { lives = Spawn<LivesTimer>(); }

  void Pass(std::chrono::seconds time) {
    calendar->Advance(time);
    world->RunFrame();
  }

  void CloseFor(std::chrono::seconds time) {
    // The restart comes before the clock moves, so the new timer has to work out the absence from
    // what was stored.
    Restart();
    calendar->Advance(time);
    lives = Spawn<LivesTimer>();
  }

  std::string Shown() const { return lives->LivesText() + " " + lives->TimeLeftText(); }

  engine::Ref<LivesTimer> lives;
};

TEST_F(LivesTimerTest, RefillsWhileOpenAndWhileClosed) {
  std::vector<std::string> announced;
  lives->onEnergyChanged.Add(this, [&](const std::string& text) { announced.push_back(text); });
  EXPECT_EQ(Shown(), "5 10:00");
  Pass(599s);
  // Spending a life leaves the running wait alone: 599 of its 600 seconds are gone, so one
  // remains.
  lives->SpendLife();
  EXPECT_EQ(Shown(), "4 00:01");
  Pass(1s);
  EXPECT_THAT(announced, testing::ElementsAre("4", "5"));

  // 25 minutes are two whole waits and half of a third: 5 lives become 7, with 05:00 to go.
  CloseFor(25min);
  EXPECT_EQ(Shown(), "7 05:00");
  CloseFor(1000h);
  EXPECT_EQ(Shown(), "10 Full");
}

TEST_F(LivesTimerTest, TimeSpentFullEarnsNothing) {
  lives->Refill(99);
  Pass(3h + 7min);
  lives->SpendLife();
  // The wait begins when the tenth life is spent, so the 3 hours and 7 minutes spent full do not
  // count and only this second does.
  CloseFor(1s);
  EXPECT_EQ(Shown(), "9 09:59");
}

TEST_F(LivesTimerTest, RunsOutAtZero) {
  // The sixth call finds no life left and must not go below zero, or the refill of 2 would show 1.
  for (int i = 0; i < 6; ++i) lives->SpendLife();
  EXPECT_FALSE(lives->CanSpendLife());
  CloseFor(0s);
  lives->Refill(2);
  EXPECT_EQ(lives->Lives(), 2);
}

TEST_F(LivesTimerTest, AClockSetBackNeitherTakesLivesNorStallsTheRefill) {
  Pass(4min);
  Pass(-48h);
  // Four minutes had been waited before the clock went back, and the six that remained are kept.
  EXPECT_EQ(Shown(), "5 06:00");
  Pass(6min);
  EXPECT_EQ(Shown(), "6 10:00");

  CloseFor(-48h);
  EXPECT_EQ(Shown(), "6 10:00");
  CloseFor(10min);
  EXPECT_EQ(Shown(), "7 10:00");
}

TEST_F(LivesTimerTest, AnUnreadableTimeStartsTheWaitAgain) {
  // The second value does parse, but it lies next to the 64-bit minimum, where subtracting it from
  // the present time would overflow.
  for (const char* stored : {"soon", "-9223372036854775807"}) {
    engine::Device<engine::Preferences>().PutText("lm_reset_timestamp", stored);
    engine::Device<engine::Preferences>().Save();
    CloseFor(1h);
    EXPECT_EQ(Shown(), "5 10:00");
  }
}

TEST_F(LivesTimerTest, UnlimitedLivesCostNothingUntilTheyEnd) {
  lives->MakeUnlimited(5min);
  lives->SpendLife();
  CloseFor(1min);
  EXPECT_EQ(Shown(), "∞ 04:00");
  Pass(4min);
  // The ordinary wait ran on beneath the unlimited time: 1 + 4 minutes have gone, so five remain.
  EXPECT_EQ(Shown(), "5 05:00");
}

}  // namespace
}  // namespace Corvane
