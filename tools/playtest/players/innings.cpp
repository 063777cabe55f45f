/*
 * Plays a match to its result screen by letting a Player act before each frame. Bus events reach
 * Notice while the driver runs that frame, and set whether a ball is in play and when progress was
 * last made. Step reads both afterwards: between deliveries it has LookForPopups answer what has
 * opened, or take down the result once the match is decided.
 */
#include "playtest/players/innings.h"

#include <stdexcept>

#include "core/corvane_strings.h"
#include "core/game_payloads.h"
#include "engine/time/random.h"
#include "match/scoring/game_over_tracker.h"
#include "progress/global_variables.h"

namespace playtest {
namespace {

using Corvane::GameResult;
using Corvane::GlobalVariables;
using Corvane::P2::GameOverTracker;

constexpr const char* kNextOver = "OnClickContinue";
constexpr const char* kPayForWicket = "ExtraLifeConsumeToken";
constexpr const char* kAcceptDefeat = "ExtraLifeAcceptDefeat";
constexpr const char* kLeaveResult = "OnClickContinueToMainMenu";

/// Listing the interface costs more than a frame does.
constexpr int kFramesBetweenLooks = 6;

std::unique_ptr<Player> PlayerForThisMatch(Driver& driver, PlayerKind kind) {
  if (driver.World().scenes.Active().name != Corvane::CorvaneStrings::PavonixScene) {
    throw std::runtime_error("no match is open");
  }
  // Each match of a run gets errors of its own.
  const std::uint64_t run = engine::RandomSource(driver.LaunchedWith().seed).Bits();
  // The frame count sets the matches of a run apart, yet the same launch seed and frame give the
  // same player again.
  return MakePlayer(kind, driver, engine::RandomSource(run + driver.World().FrameCount()).Bits());
}

bool IsDecided() { return GameOverTracker::gameResult != GameResult::IN_PROGRESS; }

}  // namespace

// The subscription is the last member, so Notice finds the player and the times already set, and
// stops being called before they are destroyed.
Innings::Innings(Driver& driver, PlayerKind kind, int maxSaves)
    : driver_(driver),
      player_(PlayerForThisMatch(driver, kind)),
      maxSaves_(maxSaves),
      earlierSaves_(GlobalVariables::coinSaveCount),
      lastProgress_(driver.Time()),
      subscription_(
          driver.Observe([this](EventID event, const Payload& load) { Notice(event, load); })) {}

void Innings::Notice(EventID event, const Payload& payload) {
  switch (event) {
    case EventID::EVENT_BOTH_READY_DELIVERY:
      player_->OnRunUp();
      [[fallthrough]];
    case EventID::EVENT_END_OF_DELIVERY:
      // Shared by both events: true when a delivery begins, false when it ends. Either one also
      // allows a new answer to a popup.
      isBallInPlay_ = event == EventID::EVENT_BOTH_READY_DELIVERY;
      hasAnswered_ = false;
      lastProgress_ = driver_.Time();
      break;
    case EventID::EVENT_BALL2_INPUT_RECEIVED:
      player_->OnMarker();
      break;
    case EventID::EVENT_BALL2_CONTACT_WITH_BAT:
      ++result_.contacts;
      break;
    case EventID::EVENT_OUTCOME_UPDATE:
      result_.outcomes.push_back(Corvane::OutcomePayload::From(payload).outcome);
      break;
    default:
      break;
  }
}

void Innings::Step() {
  if (driver_.World().IsPaused()) return driver_.Step();
  // Only a delivery's beginning or end renews lastProgress_, so a popup that stays unanswered
  // counts as a stall too.
  if (driver_.Time() - lastProgress_ > Driver::kPatienceSeconds) {
    throw std::runtime_error("the match has stalled");
  }
  // No stray finger may leave the result screen before it has been read.
  IsDecided() ? player_->LiftFingers() : player_->Act();
  driver_.Step();
  // The global count runs on across matches: 3 at the start and 5 now make 2 saves.
  result_.saves = GlobalVariables::coinSaveCount - earlierSaves_;
  if (!isBallInPlay_) LookForPopups();
}

void Innings::LookForPopups() {
  const double waited = driver_.Time() - lastProgress_;
  // Waits of 0, 1 and 2 frames are looked at each time, with half a frame to spare for rounding;
  // after that, only frame counts divisible by 6 are.
  const bool hasJustOpened = waited < 2.5 * engine::kFrameSeconds;
  if (!hasJustOpened && driver_.World().FrameCount() % kFramesBetweenLooks != 0) return;

  if (IsDecided()) {
    result_.won = GameOverTracker::gameResult == GameResult::WIN;
    result_.stars = GameOverTracker::Instance->currentGameStarCount;
    // The result is read again at each look until the button to leave it is visible.
    isOver_ = driver_.FindUi(kLeaveResult).has_value();
    return;
  }
  const bool maySave = result_.saves < maxSaves_;
  // Comes before the wait below, because the player goes on acting during it and could press the
  // button that spends coins.
  if (!maySave) {
    if (const auto pay = driver_.FindUi(kPayForWicket)) player_->KeepOff(pay->rect);
  }
  if (hasAnswered_ || waited < player_->SecondsOverAPopup()) return;
  // Paying is tried first, and defeat accepted if that button is missing or disabled. Moving on to
  // the next over does not count as an answer, so it may be pressed again.
  hasAnswered_ = (maySave && Press(kPayForWicket)) || Press(kAcceptDefeat);
  if (!hasAnswered_) Press(kNextOver);
}

// False if the button is not there or cannot be pressed, which lets the caller try its next
// choice.
bool Innings::Press(std::string_view button) {
  const auto entry = driver_.FindUi(button);
  if (!entry || !entry->interactable) return false;
  player_->LiftFingers();
  driver_.Click(button);
  return true;
}

InningsResult Bat(Driver& driver, PlayerKind kind, int maxSaves) {
  // Game time stands still during a pause, so the stall check would not end the loop below.
  if (driver.World().IsPaused()) throw std::runtime_error("the game is paused");
  Innings innings(driver, kind, maxSaves);
  while (!innings.IsOver()) innings.Step();
  return innings.Result();
}

}  // namespace playtest
