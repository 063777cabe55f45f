#pragma once

#include <string>

#include "core/game_payloads.h"
#include "delivery/bowler_controller.h"
#include "match/scoring/score_tracker.h"
#include "play/menu_test.h"
#include "progress/store_manager.h"
#include "support/coins.h"

/// A real match whose bowler stands still, so that the test says what becomes of each ball.
class StagedMatchTest : public MenuTest {
 protected:
  static constexpr int kWicket = Corvane::OutcomePayload::kWicket;

  /// Launches, and runs to the start of level 1's first delivery.
  void StartMatch() {
    Launch().Level(1);
    AwaitFirstDelivery();
    counter_ = game->Observe([this](EventID event, const Payload&) {
      deliveries += event == EventID::EVENT_BOTH_READY_DELIVERY;
      results += event == EventID::EVENT_ANNOUNCE_GAME_OVER;
    });
  }

  void AwaitFirstDelivery() {
    game->AwaitUi("GameplayUi");
    game->World().Find<Corvane::P2::BowlerController>()->SetEnabled(false);
    game->Await(EventID::EVENT_BOTH_READY_DELIVERY);
    game->Wait(0.3);
  }

  /// Plays a ball, and runs until whatever follows it has settled on the screen.
  void Ball(int outcome) {
    game->Publish(EventID::EVENT_OUTCOME_UPDATE, Corvane::OutcomePayload{outcome}.ToMap());
    game->Wait(0.3);
    game->Publish(EventID::EVENT_END_OF_DELIVERY);
    game->Wait(0.3);
  }

  /// Plays singles until the player's own batsman has the strike, and then has him given out.
  void LoseOwnWicket() {
    while (!Corvane::ScoreTracker::isPlayer1OnStrike) BallAndGoOn(1);
    Ball(kWicket);
    game->AwaitUi("ExtraLifeAcceptDefeat", 1);
  }

  void BallAndGoOn(int outcome) {
    Ball(outcome);
    if (Shows("OnClickContinue")) game->Click("OnClickContinue");
  }

  /// Taps twice on the same spot, whatever the first tap has put there.
  void DoubleClick(const std::string& name) {
    const engine::Vec2 middle = game->MiddleOf(name);
    for (int tap = 0; tap < 2; ++tap) {
      game->Down(0, middle);
      game->Up(0);
      game->Step();
    }
  }

  /// Counted from the end of StartMatch.
  int deliveries = 0;
  int results = 0;

 private:
  std::shared_ptr<void> counter_;
};
