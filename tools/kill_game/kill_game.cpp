#include "kill_game/kill_game.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/time/random.h"
#include "kill_game/game_files.h"
#include "kill_game/game_process.h"
#include "kill_game/shown_progress.h"

namespace kill_game {
namespace {

namespace fs = std::filesystem;
using Seconds = std::chrono::duration<double>;

constexpr std::array kLevels{1, 2};
/// Long enough for the stars of the result screen to fly in.
constexpr int kSecondsOnResultScreen = 3;

/// The parts of the flow, in their order. The six of a match come once for each level. The time
/// after the winning ball is the end of the batting, from the moment the game announces the win
/// until the result screen opens; a match that is lost goes without it.
enum class Part { Launch, Start, Bat, AfterWin, ResultScreen, Continue, BackOnMap, Quit };

struct PartName {
  /// For the report.
  const char* brief;
  /// For a fault, with the level's number.
  const char* full;
};

constexpr std::array kPartNames = std::to_array<PartName>({
    {"launch", "the launch"},
    {"start", "the start of level {}"},
    {"bat", "the batting of level {}"},
    {"after the winning ball", "the time after the winning ball of level {}"},
    {"result screen", "the result screen of level {}"},
    {"continue", "the Continue of level {}"},
    {"back on the map", "the return to the map after level {}"},
    {"quit", "the quit"},
});

/// Each part of the flow that a launch may go through.
class Slot {
 public:
  static constexpr int kPartsOfMatch = 6;
  static constexpr int kCount = 2 + kPartsOfMatch * static_cast<int>(kLevels.size());

  static Slot Launch() { return Slot(0); }
  static Slot Quit() { return Slot(kCount - 1); }
  /// `part` is Start to BackOnMap.
  static Slot Of(int match, Part part) {
    return Slot(1 + match * kPartsOfMatch + static_cast<int>(part) - static_cast<int>(Part::Start));
  }

  int Index() const { return index_; }
  Part Kind() const {
    if (index_ == 0) return Part::Launch;
    if (index_ == kCount - 1) return Part::Quit;
    return static_cast<Part>(static_cast<int>(Part::Start) + (index_ - 1) % kPartsOfMatch);
  }
  /// Continue included.
  bool IsOnResultScreen() const { return Kind() == Part::ResultScreen || Kind() == Part::Continue; }
  /// From the winning ball until the player leaves the result screen.
  bool HasAWinAtStake() const { return Kind() == Part::AfterWin || IsOnResultScreen(); }
  int Level() const { return kLevels.at(std::max(0, index_ - 1) / kPartsOfMatch); }
  const char* Brief() const { return kPartNames.at(static_cast<int>(Kind())).brief; }
  std::string Full() const {
    return fmt::format(fmt::runtime(kPartNames.at(static_cast<int>(Kind())).full), Level());
  }

  bool operator==(const Slot&) const = default;

 private:
  explicit Slot(int index) : index_(index) {}

  int index_;
};

struct KillPlan {
  Slot slot;
  /// Of the time that the slot takes on average.
  float fraction;
};

struct Timing {
  Seconds total{};
  int count = 0;
};

class Session {
 public:
  explicit Session(const Options& options)
      : options_(options), chance_(options.seed), rewards_(RewardsBeside(options.program)) {}

  Report Run() {
    const Clock::time_point start = Clock::now();
    for (int round = 0; round <= options_.rounds; ++round) PlayRound(round);
    report_.rounds = options_.rounds;
    report_.wallSeconds = Seconds(Clock::now() - start).count();
    return report_;
  }

 private:
  fs::path DataFolder() const { return roundFolder_ / "data"; }

  void PlayRound(int round) {
    roundFolder_ = options_.dataFolder / fmt::format("round-{}", round);
    fs::create_directories(DataFolder());
    books_.emplace(rewards_);
    match_ = 0;
    launch_ = 0;
    uncheckedKills_.clear();
    try {
      int killsLeft = round == 0 ? 0 : options_.kills;
      while (!PlayLaunch(killsLeft)) --killsLeft;
      ExpectNothingKept();
    } catch (const std::exception& fault) {
      throw std::runtime_error(fmt::format(
          "seed {}, round {}, launch {}{}: {}; the round's files are in {}", options_.seed, round,
          launch_, AfterKills(), fault.what(), roundFolder_.string()));
    }
  }

  /// Gives false if the game was killed, which it may be only while kills are left.
  bool PlayLaunch(int killsLeft) {
    if (killsLeft > 0) plan_ = PlanKill();
    const Launch launch{
        .program = options_.program,
        .dataFolder = DataFolder(),
        .seed = chance_.Bits(),
        .traceFile = roundFolder_ / fmt::format("launch-{}.trace.jsonl", ++launch_),
        .errorFile = roundFolder_ / fmt::format("launch-{}.stderr.txt", launch_),
    };
    ++report_.launches;
    bool isKilled = false;
    try {
      GameProcess game(launch);
      Enter(game, Slot::Launch());
      game.Ask("await OpenSettings");
      ExpectNothingKept();
      books_->CheckLaunch(game.NumberShown("CoinsText"), ReadSave(DataFolder()));
      uncheckedKills_.clear();
      while (match_ < static_cast<int>(kLevels.size())) PlayMatch(game);
      Enter(game, Slot::Quit());
      game.Quit();
      Leave();
    } catch (const Killed&) {
      isKilled = true;
      NoteKill();
    }
    plan_.reset();
    slot_.reset();
    if (const auto error = FirstErrorIn(launch.traceFile)) {
      throw std::runtime_error("the game logged an error: " + *error);
    }
    if (const auto line = FirstLineOf(launch.errorFile)) {
      throw std::runtime_error("the game wrote to its standard error: " + *line);
    }
    return !isKilled;
  }

  void PlayMatch(GameProcess& game) {
    const int match = match_;
    const int level = kLevels.at(match);
    Enter(game, Slot::Of(match, Part::Start));
    books_->StartMatch(level);
    game.Ask(fmt::format("level {}", level));

    Enter(game, Slot::Of(match, Part::Bat));
    const Slot afterWin = Slot::Of(match, Part::AfterWin);
    game.WatchTrace(AnnouncesAWin);
    if (plan_ && plan_->slot == afterWin) game.KillOnceSeen(PlannedDelay());
    // Whether the batting ends or is cut short, the time after a winning ball began as it was seen.
    const auto enterAfterWin = [&] {
      if (game.SeenAt()) Enter(game, afterWin, *game.SeenAt());
    };
    try {
      report_.wins += game.Ask("bat expert").at("won").get<bool>() ? 1 : 0;
    } catch (const Killed&) {
      enterAfterWin();
      throw;
    }
    enterAfterWin();

    Enter(game, Slot::Of(match, Part::ResultScreen));
    books_->ShowReward(game.NumberShown("RewardText"));
    game.Ask(fmt::format("wait {}", kSecondsOnResultScreen));
    books_->ShowStars(StarsShown(game));

    Enter(game, Slot::Of(match, Part::Continue));
    game.Ask("click OnClickContinueToMainMenu");
    books_->Continue();
    ++match_;

    Enter(game, Slot::Of(match, Part::BackOnMap));
    game.Ask("wait 1");
    books_->CheckMap(game.NumberShown("CoinsText"));
  }

  static int StarsShown(GameProcess& game) {
    const Json list = game.Ask("ui").at("ui");
    return static_cast<int>(std::ranges::count_if(list, [](const Json& item) {
      return item.at("name").get<std::string>().starts_with("ResultStar");
    }));
  }

  /// Any part that this launch will go through: its start, those of the matches left, and its end.
  /// The time after the winning ball and the result screen are twice as likely as any other part,
  /// for a win's stars and coins are at stake there.
  KillPlan PlanKill() {
    std::vector<Slot> slots{Slot::Launch()};
    for (int match = match_; match < static_cast<int>(kLevels.size()); ++match) {
      for (int part = static_cast<int>(Part::Start); part <= static_cast<int>(Part::BackOnMap);
           ++part) {
        const Slot slot = Slot::Of(match, static_cast<Part>(part));
        slots.insert(slots.end(), slot.HasAWinAtStake() ? 2 : 1, slot);
      }
    }
    slots.push_back(Slot::Quit());
    const Slot slot = slots.at(chance_.Integer(0, static_cast<int>(slots.size())));
    return {slot, chance_.Real()};
  }

  /// Measures the part that is left, and sets the kill if it is planned for this one. The part
  /// began `at`, which may have passed.
  void Enter(GameProcess& game, Slot slot, Clock::time_point at = Clock::now()) {
    Leave(at);
    slot_ = slot;
    enteredAt_ = at;
    if (plan_ && plan_->slot == slot) game.KillAt(enteredAt_ + PlannedDelay());
  }

  void Leave(Clock::time_point at = Clock::now()) {
    if (!slot_) return;
    Timing& timing = timings_.at(slot_->Index());
    timing.total += at - enteredAt_;
    ++timing.count;
  }

  /// From the start of the planned part: the planned share of the time that it takes on average.
  Clock::duration PlannedDelay() const {
    const Timing& timing = timings_.at(plan_->slot.Index());
    return std::chrono::duration_cast<Clock::duration>(plan_->fraction * timing.total /
                                                       std::max(timing.count, 1));
  }

  void NoteKill() {
    ++report_.kills;
    ++report_.killsIn[slot_->Brief()];
    if (slot_->IsOnResultScreen()) ++report_.killsOnResultScreen;
    uncheckedKills_.push_back(*slot_);
  }

  /// Names the kills whose outcome has not been checked yet.
  std::string AfterKills() const {
    std::string named;
    for (std::size_t i = 0; i < uncheckedKills_.size(); ++i) {
      const char* joint = i == 0 ? "" : i + 1 < uncheckedKills_.size() ? ", " : " and then ";
      named += joint + uncheckedKills_[i].Full();
    }
    if (uncheckedKills_.empty()) return named;
    return fmt::format(", after {} in {}", uncheckedKills_.size() == 1 ? "a kill" : "kills", named);
  }

  void ExpectNothingKept() const {
    if (const auto kept = KeptFiles(DataFolder()); !kept.empty()) {
      throw std::runtime_error("the game could not read a file, and kept it as " + kept.front());
    }
  }

  Options options_;
  engine::RandomSource chance_;
  Corvane::LevelRewardDataHolder rewards_;
  Report report_;
  /// How long each slot has lasted, when it was not cut short.
  std::array<Timing, Slot::kCount> timings_{};

  fs::path roundFolder_;
  std::optional<ShownProgress> books_;
  /// The next match to play in this round.
  int match_ = 0;
  /// Counted in this round.
  int launch_ = 0;
  /// Since the last launch that got as far as its checks.
  std::vector<Slot> uncheckedKills_;

  std::optional<KillPlan> plan_;
  std::optional<Slot> slot_;
  Clock::time_point enteredAt_;
};

}  // namespace

Report Run(const Options& options) { return Session(options).Run(); }

}  // namespace kill_game
