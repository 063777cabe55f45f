/*
 * Checks when the game cycle bowls the next ball and when a popup holds it back. The fixture
 * registers screens whose builders merely note which one was opened, and deliveries are counted
 * from the published events.
 */
#include "match/scoring/game_cycle_manager.h"

#include "core/game_payloads.h"
#include "core/navigation/screen_manager.h"
#include "progress/global_variables.h"
#include "support/world_test.h"

namespace Corvane::P2 {
namespace {

class GameCycleTest : public WorldTest {
 protected:
  GameCycleTest() {
    Spawn<ScreenManager>([this](ScreenManager& manager) {
      manager.m_CanvasParent = manager.Object();
      for (const Screen screen :
           {Screen::Home, Screen::HUD, Screen::OverChange, Screen::SaveWicket, Screen::GameOver}) {
        manager.m_Screens[screen] = {ScreenName(screen),
                                     [this, screen](engine::SceneObject&) { opened = screen; }};
      }
    });
    // The screen manager gets its frames before the game cycle exists, so its screens are ready
    // when the innings asks for the HUD.
    RunFrames(2);
    Spawn<GameCycleManager>();
  }

  int Deliveries() const { return CountOf(EventID::EVENT_BOTH_READY_DELIVERY); }

  void EndDelivery() {
    Publish(EventID::EVENT_END_OF_DELIVERY);
    RunFrames();
  }

  Screen opened = Screen::Home;
};

TEST_F(GameCycleTest, TheFirstBallComesFourSecondsAfterTheInningsStarts) {
  RunFrames();
  EXPECT_EQ(CountOf(EventID::EVENT_INNINGS_START), 1);
  EXPECT_EQ(opened, Screen::HUD);
  RunSeconds(3.9f);
  EXPECT_EQ(Deliveries(), 0);
  RunSeconds(0.2f);
  EXPECT_EQ(Deliveries(), 1);
}

TEST_F(GameCycleTest, PlayWaitsForThePopupsAndForNothingElse) {
  RunSeconds(5);
  // The payload 0 means the partner's wicket, which opens no popup, so the second ball follows at
  // once.
  Publish(EventID::EVENT_WICKET_LOST, 0);
  EndDelivery();
  EXPECT_EQ(Deliveries(), 2);
  EXPECT_EQ(opened, Screen::HUD);

  Publish(EventID::EVENT_END_OF_OVER);
  EndDelivery();
  RunSeconds(10);
  EXPECT_EQ(opened, Screen::OverChange);
  EXPECT_EQ(Deliveries(), 2);

  // The count rises by two: one for the ball that was held back, one for the ball after the
  // delivery ended here.
  GameCycleManager::ResumeGameplay();
  EndDelivery();
  EXPECT_EQ(Deliveries(), 4);

  Publish(EventID::EVENT_WICKET_LOST, 1);
  EndDelivery();
  EXPECT_EQ(opened, Screen::SaveWicket);
  EXPECT_FALSE(GlobalVariables::HasUserFinishedAnyLevel);

  // Another popup is open at this point. Accepting defeat replaces it with the final screen, and
  // no further ball is bowled.
  Publish(EventID::EVENT_ANNOUNCE_GAME_OVER, GameResult::LOSS);
  GameCycleManager::Instance->ForceEndGameFromAcceptDefeat();
  RunFrames();
  EXPECT_EQ(opened, Screen::GameOver);
  EXPECT_TRUE(GlobalVariables::HasUserFinishedAnyLevel);
  EXPECT_EQ(Deliveries(), 4);
}

}  // namespace
}  // namespace Corvane::P2
