/*
 * Lets a test bowl chosen deliveries in the match scene and records what the game publishes about
 * them. `EnterNets` launches a level, switches off the score and the game cycle, and begins to
 * listen once the scene has settled. `Bowl` then clears the two lists and runs up to the release,
 * after which the test decides what happens.
 */
#pragma once

#include <string>
#include <vector>

#include "core/game_payloads.h"
#include "match/scoring/game_cycle_manager.h"
#include "match/scoring/score_tracker.h"
#include "play/play_test.h"

/// The real match scene with no score and no popups: the test starts each delivery itself.
class NetsTest : public PlayTest {
 protected:
  // The observer writes to members of this class, so it goes first, while they and the game still
  // exist; the base class quits the game afterwards.
  ~NetsTest() override { watch.reset(); }

  void EnterNets(int level) {
    // An observer of the previous game must be released before `Launch` destroys that game.
    watch.reset();
    Launch().Level(level);
    game->World().Find<Corvane::P2::GameCycleManager>()->SetEnabled(false);
    game->World().Find<Corvane::ScoreTracker>()->SetEnabled(false);
    game->Wait(4);
    watch = game->Observe([this](EventID event, const Payload& payload) {
      if (event == EventID::EVENT_BALL2_CONTACT_WITH_BAT) {
        contacts.push_back(Corvane::BallContactPayload::From(payload));
      }
      if (event == EventID::EVENT_OUTCOME_UPDATE) {
        outcome = Corvane::OutcomePayload::From(payload).outcome;
      }
      if (event == EventID::EVENT_OUTCOME_UPDATE || event == EventID::EVENT_END_OF_DELIVERY) {
        verdicts.push_back(event);
      }
    });
  }

  /// Runs up to the release.
  void Bowl(const std::string& key) {
    contacts.clear();
    verdicts.clear();
    game->Publish(EventID::EVENT_BOTH_READY_DELIVERY);
    // The game's own input is awaited first, so that the test's key is published after it and not
    // before.
    game->Await(EventID::EVENT_BALL2_INPUT_RECEIVED);
    game->Publish(EventID::EVENT_BALL2_INPUT_RECEIVED, key);
    game->Await(EventID::EVENT_BOWLER_AT_RELEASE_FRAME);
  }

  std::shared_ptr<void> watch;
  /// Of the latest delivery.
  std::vector<Corvane::BallContactPayload> contacts;
  std::vector<EventID> verdicts;
  // Stays -1 until a first outcome arrives. `Bowl` does not reset it, so it may still hold the
  // previous delivery's.
  int outcome = -1;
};
