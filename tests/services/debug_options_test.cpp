/*
 * Presses the debug keys through the simulated input and checks what they do to coins, lives,
 * stored progress and published events. The services are launched first, since the keys act on
 * them.
 */
#include "services/debug_options.h"

#include <filesystem>
#include <set>

#include "core/game_payloads.h"
#include "services_test.h"

namespace {

using namespace Corvane;

class DebugOptionsTest : public ServicesTest {
 protected:
  void SetUp() override {
    Launch();
    Spawn<DebugOptions>();
  }

  void Press(std::initializer_list<std::string> keys) {
    for (const auto& key : keys) world->input.KeyDown(key);
    // The keys stay down for two frames, so an action that ran on each frame instead of each press
    // would show up twice.
    RunFrames(2);
    for (const auto& key : keys) world->input.KeyUp(key);
  }
};

TEST_F(DebugOptionsTest, KeysActOncePerPressAndTheWipeMakesTheNextLaunchTheFirst) {
  Press({"1", "3"});
  Press({"1"});
  // Key 1 was pressed twice for 5000 coins each time, on top of the starting 5000, and key 3 cost
  // one life.
  EXPECT_EQ(Coins(), 15'000);
  EXPECT_EQ(LivesTimer::Instance()->Lives(), 4);

  Press({"Backspace"});
  // This press comes after the wipe and must not bring the save file back.
  Press({"1"});
  EXPECT_FALSE(std::filesystem::exists(PathOf("PlayerData.dat")));
  Launch();
  EXPECT_EQ(SessionTracker::SessionNumber, 1);
  EXPECT_EQ(Coins(), 5000);
  EXPECT_THAT(ReadFile("PlayerData.dat.kept-1"), testing::HasSubstr(R"("balance":15000)"));
}

TEST_F(DebugOptionsTest, EachRandomOutcomeIsFollowedByItsEndOfDelivery) {
  constexpr int kPresses = 60;
  for (int i = 0; i < kPresses; ++i) Press({"W"});
  // The end of a delivery comes shortly after its outcome, so the last ones are still due here. A
  // further 0.3 seconds lets them arrive.
  EXPECT_LT(CountOf(EventID::EVENT_END_OF_DELIVERY), kPresses);
  RunSeconds(0.3f);
  EXPECT_EQ(CountOf(EventID::EVENT_END_OF_DELIVERY), kPresses);

  std::set<int> outcomes;
  for (const Payload& payload : PayloadsOf(EventID::EVENT_OUTCOME_UPDATE)) {
    outcomes.insert(OutcomePayload::From(payload).outcome);
  }
  // A set is sorted and holds each value once, so this asks that sixty presses produce all five
  // outcomes and no other.
  EXPECT_THAT(outcomes, testing::ElementsAre(1, 2, 3, 4, 10));
}

}  // namespace
