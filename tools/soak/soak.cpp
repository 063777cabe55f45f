/*
 * Plays launch after launch of the game on one data folder until enough balls have run their
 * course. Session alternates between a match and a walk through the menus, and as it goes it
 * checks the log, the course of each ball and the coins. The audit and the ledger outlive a
 * relaunch, as the folder does, while the driver, its observer and the innings are replaced. The
 * session's choices come from one random source, so an added or moved draw changes what a given
 * seed plays.
 */
#include "soak/soak.h"

#include <fmt/core.h>

#include <array>
#include <optional>
#include <span>
#include <stdexcept>

#include "core/corvane_strings.h"
#include "engine/time/random.h"
#include "match/scoring/game_over_tracker.h"
#include "playtest/players/innings.h"
#include "progress/lives_timer.h"
#include "soak/coin_ledger.h"
#include "soak/delivery_audit.h"

namespace soak {
namespace {

using namespace engine;
using namespace Corvane;

constexpr std::array kPlayers{"idle", "novice", "casual", "expert", "monkey"};
constexpr auto kWindowSizes = std::to_array<glm::ivec2>(
    {{1920, 1080}, {1280, 720}, {1024, 768}, {2560, 1080}, {3840, 2160}, {700, 900}, {320, 200}});

constexpr int kMostPaidSaves = 7;
constexpr int kMostMovesBetweenMatches = 2000;
/// The simulated players' own fingers have lower numbers.
constexpr int kFirstFinger = 10;
/// Written at error level whenever a video closes, though nothing has gone wrong.
constexpr std::string_view kHarmlessError = "RewardedVideoAdClosedEvent";

class Session {
 public:
  explicit Session(const Options& options) : options_(options), chance_(options.seed) {}

  Report Run() {
    try {
      Launch();
      while (!IsFinished()) IsMatchOn() ? PlayMatch() : WanderToNextMatch();
      Quit();
    } catch (const std::exception& fault) {
      throw std::runtime_error(fmt::format("seed {}, after {} deliveries: {}", options_.seed,
                                           audit_.Deliveries(), fault.what()));
    }
    report_.deliveries = audit_.Deliveries();
    report_.longestChaseSeconds = audit_.LongestChase();
    report_.coinsEarned = ledger_.Credits();
    report_.coinsSpent = ledger_.Debits();
    return report_;
  }

 private:
  /// Something that is done, on average, in one of every `oneIn` turns.
  struct Move {
    int oneIn;
    void (Session::*make)();
  };

  bool IsFinished() const { return audit_.Deliveries() >= options_.deliveries; }
  bool IsAt(std::string_view scene) const { return game_->World().scenes.Active().name == scene; }
  static bool IsUndecided() { return P2::GameOverTracker::gameResult == GameResult::IN_PROGRESS; }
  bool IsMatchOn() const { return IsAt(CorvaneStrings::PavonixScene) && IsUndecided(); }

  // Integer leaves out its upper bound, as the indexing in AnyOf needs: eight turns give 0 to 7,
  // and so one chance in eight.
  bool OneIn(int turns) { return chance_.Integer(0, turns) == 0; }
  const auto& AnyOf(const auto& choices) {
    return choices[chance_.Integer(0, static_cast<int>(choices.size()))];
  }
  // The braces fix the order of the two draws. As arguments in parentheses they could be drawn in
  // either order, and a seed could play differently under another compiler.
  Vec2 Anywhere() { return game_->World().input.windowSize * Vec2{chance_.Real(), chance_.Real()}; }

  /// Makes at most one of the moves.
  void MakeAnyOf(std::span<const Move> moves) {
    // The order matters, as a move gets its turn only if those before it were passed over. In
    // kInMenus the last has odds of one in one, so some move is always made, but PressAButton is
    // reached in only about 38% of turns.
    for (const Move& move : moves) {
      if (OneIn(move.oneIn)) return (this->*move.make)();
    }
  }

  void PlayMatch() {
    static constexpr Move kInAnyFrame[] = {
        {600, &Session::Minimise},       {1500, &Session::LoseFocus},  {900, &Session::Resize},
        {30, &Session::MeddleWithPopup}, {40'000, &Session::Relaunch},
    };
    const char* player = AnyOf(kPlayers);
    ++report_.counts[fmt::format("match by {}", player)];
    innings_.emplace(*game_, *playtest::PlayerNamed(player),
                     chance_.Integer(0, kMostPaidSaves + 1));
    // Relaunch, one of the moves below, empties innings_ through Quit, so it must be tested again
    // before it is used. The match is then given up, and Run looks afresh at where the new launch
    // stands.
    while (innings_ && !innings_->IsOver() && !IsFinished()) {
      innings_->Step();
      Check();
      MakeAnyOf(kInAnyFrame);
    }
    innings_.reset();
  }

  void WanderToNextMatch() {
    static constexpr Move kInMenus[] = {
        {60, &Session::Relaunch},     {60, &Session::MoveClock}, {60, &Session::UseUpEnergy},
        {20, &Session::Minimise},     {20, &Session::Resize},    {10, &Session::Swipe},
        {8, &Session::StartAnyLevel}, {4, &Session::Dawdle},     {4, &Session::PressTwoButtons},
        {1, &Session::PressAButton},
    };
    for (int moves = 0; !IsMatchOn(); ++moves) {
      // This is how a stall in the menus comes to light: 2000 moves, each followed by 1 to 19
      // frames, without a match being on.
      if (moves == kMostMovesBetweenMatches) throw std::runtime_error("the menus lead nowhere");
      MakeAnyOf(kInMenus);
      Wait(chance_.Integer(1, 20));
    }
  }

  void Launch() {
    const bool taps = OneIn(3);
    ++report_.counts[taps ? "launch with tap batting" : "launch with swing batting"];
    // Initialisers in braces are evaluated from first to last, so the seed, the window size and
    // the offline draw keep their order. Each launch gets its own seed, drawn from that of the
    // run.
    game_.emplace(playtest::Options{
        .dataFolder = options_.dataFolder,
        .seed = chance_.Bits(),
        .traceFile = options_.traceFile,
        .skipTutorial = true,
        .windowSize = AnyOf(kWindowSizes),
        .offline = OneIn(8),
        .game = {.batting = taps ? content::BattingModel::Tap : content::BattingModel::Swing},
        .onLog = [this](LogLevel level, std::string_view line) {
          // The line is copied, and only the first is kept, as later errors may just follow from
          // it. CheckLog throws it afterwards, outside the logging call.
          if (level == LogLevel::Error && line != kHarmlessError && !error_) error_ = line;
        }});
    watch_ = game_->Observe([this](EventID event, const Payload& payload) {
      audit_.Notice(event, game_->Time());
      ledger_.Notice(event, payload);
    });
    game_->AwaitUi("OpenSettings");
    Check();
  }

  void Quit() {
    // The time has to be read while the driver still exists. The innings was built on the driver
    // and the observer calls it, so both go before it.
    report_.gameSeconds += game_->Time();
    innings_.reset();
    watch_.reset();
    game_.reset();
    // Comes after the driver is gone, so that errors logged while it shuts down are caught too.
    CheckLog();
    audit_.Forget();
    ledger_.Forget();
  }

  void Relaunch() {
    Quit();
    Launch();
  }

  void CheckLog() const {
    if (error_) throw std::runtime_error("an error was logged: " + *error_);
    if (World::FailedCallbacks() > 0) throw std::runtime_error("a callback threw");
  }

  void Check() {
    CheckLog();
    audit_.Check();
    // Has to run as the frames go by, not just at the end of a match, because the ledger
    // recognises a paid save by what is on the screen at the time.
    ledger_.Check(*game_);
  }

  void Wait(int frames) {
    for (; frames > 0; --frames) {
      game_->Step();
      Check();
    }
  }

  /// At most long enough for a video to end.
  void Dawdle() { Wait(chance_.Integer(0, 7 * kFramesPerSecond)); }

  void Minimise() {
    ++report_.counts[audit_.IsBallInPlay() ? "minimise in mid-ball" : "minimise"];
    game_->Pause();
    Wait(chance_.Integer(0, kFramesPerSecond));
    // The clock may also jump while the game is paused, about once in fifty times.
    if (OneIn(50)) MoveClock();
    game_->Resume();
  }

  void LoseFocus() {
    ++report_.counts["lose the focus"];
    game_->World().SetFocused(false);
    // No frame runs between losing the focus and getting it back.
    game_->World().SetFocused(true);
  }

  void Resize() {
    ++report_.counts[audit_.IsBallInPlay() ? "resize in mid-ball" : "resize"];
    game_->Resize(AnyOf(kWindowSizes));
  }

  void MoveClock() {
    constexpr float kHour = 3600;
    ++report_.counts["move the clock"];
    game_->MoveClock(chance_.Real(-kHour, kHour));
  }

  /// Matches last long enough for most of their energy to come back.
  void UseUpEnergy() {
    ++report_.counts["use up the energy"];
    while (LivesTimer::Instance()->Lives() > 0) LivesTimer::Instance()->SpendLife();
  }

  void Swipe() {
    const Vec2 from = Anywhere();
    const Vec2 to = Anywhere();
    const int frames = chance_.Integer(1, 20);
    game_->Down(kFirstFinger, from);
    for (int frame = 1; frame <= frames; ++frame) {
      Wait(1);
      // With four frames the finger goes to 0.25, 0.5, 0.75 and 1 of the way. The cast keeps the
      // division from being one of whole numbers, which would give 0 until the last step.
      game_->Move(kFirstFinger, Lerp(from, to, static_cast<float>(frame) / frames));
    }
    game_->Up(kFirstFinger);
  }

  /// All the fingers land in one frame, and lift in one frame or in frames that follow each other.
  void PressButtons(int fingers) {
    std::vector<UiEntry> buttons = game_->Ui();
    std::erase_if(buttons, [](const UiEntry& entry) { return !entry.interactable; });
    // AnyOf cannot choose from an empty list.
    if (buttons.empty()) return;
    for (int finger = 0; finger < fingers; ++finger) {
      // Each finger draws from the same list, so two of them may land on one button.
      const UiEntry& button = AnyOf(buttons);
      // The name is cut at its first digit, so that buttons which differ only by number share one
      // count. A name without digits is kept whole.
      ++report_.counts["press " + button.name.substr(0, button.name.find_first_of("0123456789"))];
      game_->Down(kFirstFinger + finger, button.rect.Centre());
    }
    Wait(1);
    for (int finger = 0; finger < fingers; ++finger) {
      game_->Up(kFirstFinger + finger);
      Wait(chance_.Integer(0, 2));
    }
    Wait(1);
  }

  void PressAButton() { PressButtons(1); }
  void PressTwoButtons() { PressButtons(2); }

  /// The simulated players never ask for a video, nor press two things at once.
  void MeddleWithPopup() {
    // Draws one or two fingers, and only between balls of a match that is still undecided.
    if (!audit_.IsBallInPlay() && IsUndecided()) PressButtons(chance_.Integer(1, 3));
  }

  /// The map's own buttons lead only to the few levels that are unlocked.
  void StartAnyLevel() {
    const auto settings = game_->FindUi("OpenSettings");
    if (!IsAt(CorvaneStrings::MainMenuScene) || !settings || !settings->interactable) return;
    // Level numbers start at 1 here, so the draw from 0 is moved up by one.
    game_->Level(chance_.Integer(0, GlobalVariables::TotalLevelsInGame) + 1);
  }

  Options options_;
  RandomSource chance_;
  Report report_;
  DeliveryAudit audit_;
  CoinLedger ledger_;
  std::optional<std::string> error_;

  // These three stand last because members are destroyed in reverse order. If a fault skips Quit,
  // the innings, the observer and the driver still go in the order that Quit uses, and before the
  // audit, the ledger and error_, which their callbacks write to.
  std::optional<playtest::Driver> game_;
  std::shared_ptr<void> watch_;
  std::optional<playtest::Innings> innings_;
};

}  // namespace

Report Run(const Options& options) { return Session(options).Run(); }

}  // namespace soak
