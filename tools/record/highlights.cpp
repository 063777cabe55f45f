/*
 * Searches simulated matches, one for each seed, for a six with the wanted shot, and notes when
 * the bat met the ball and when the outcome came. The options travel with these times, seed
 * included, so that a replay can play the same match and stop at a moment counted from them.
 */
#include "record/highlights.h"

#include <stdexcept>

#include "core/game_payloads.h"
#include "match/batting/swing/bat_controller.h"

namespace record {
namespace {

using namespace Corvane;

/// The first in which all three shot buttons are lit.
constexpr int kLevel = 3;
constexpr int kMatchesToTry = 50;
/// By then the scoreboard has something on it.
constexpr int kBallsToPassOver = 2;

std::optional<Highlight> FindSixIn(Highlight ball, ShotType shot) {
  Replay match(ball);
  int balls = 0;
  const auto watch = match.Game().Observe([&](EventID event, const Payload& payload) {
    if (event == EventID::EVENT_BALL2_CONTACT_WITH_BAT) {
      ball.contact = match.Game().Time();
      ball.shot = P2::BatController::Instance->SelectedShot();
    } else if (event == EventID::EVENT_OUTCOME_UPDATE) {
      ball.outcome = match.Game().Time();
      ball.landing = match.Game().Where("Ball3").Position();
      // The first two outcomes count as 0 runs, so the third ball is the earliest that can be
      // chosen.
      ball.runs = ++balls > kBallsToPassOver ? OutcomePayload::From(payload).outcome : 0;
    }
  });
  while (!match.IsOver()) {
    // Cleared before each step. A six by another shot would otherwise linger, and match as soon as
    // the wanted shot met a ball.
    ball.runs = 0;
    match.step();
    if (ball.runs == 6 && ball.shot == shot) return ball;
  }
  return std::nullopt;
}

}  // namespace

Highlight FindSix(ShotType shot, glm::ivec2 windowSize) {
  Highlight match{.options = {.skipTutorial = true, .windowSize = windowSize}, .level = kLevel};
  for (match.options.seed = 1; match.options.seed <= kMatchesToTry; ++match.options.seed) {
    if (const auto six = FindSixIn(match, shot)) return *six;
  }
  throw std::runtime_error("the expert hits no six with that shot");
}

Replay::Replay(const Highlight& highlight) : Studio(highlight.options) {
  Game().Level(highlight.level);
  innings_.emplace(Game(), playtest::PlayerKind::Expert);
  step = [this] { innings_->Step(); };
}

// Goes forward only; a time already past takes no step. The half frame of slack keeps rounding in
// the clock from costing one step too many.
void Replay::SkipTo(double time) {
  while (Game().Time() < time - engine::kFrameSeconds / 2) step();
}

}  // namespace record
