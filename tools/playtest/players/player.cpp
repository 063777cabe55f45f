/*
 * Finds a player's kind by name and builds the player for it. Idle is the base class, whose
 * actions do nothing, and Monkey takes only a seed; the other kinds get a row of kSkills, and the
 * batting model at launch decides between Tapper and Swiper.
 */
#include "playtest/players/player.h"

#include <map>

#include "playtest/players/monkey.h"
#include "playtest/players/swiper.h"
#include "playtest/players/tapper.h"

namespace playtest {
namespace {

const std::map<std::string_view, PlayerKind> kNames{
    {"idle", PlayerKind::Idle},     {"novice", PlayerKind::Novice}, {"casual", PlayerKind::Casual},
    {"expert", PlayerKind::Expert}, {"monkey", PlayerKind::Monkey},
};

// Idle and Monkey have no row, so MakePlayer must return before it reaches at(), which would throw
// for them.
const std::map<PlayerKind, Skill> kSkills{
    {PlayerKind::Novice, {0.100f, 12, 0.25f, Habit::AlwaysDrives}},
    {PlayerKind::Casual, {0.060f, 8, 0.15f, Habit::PlaysLineAndLength}},
    {PlayerKind::Expert, {0.025f, 4, 0.04f, Habit::AimsForGaps}},
};

}  // namespace

// The name must match exactly, case included; an unknown one gives nullopt.
std::optional<PlayerKind> PlayerNamed(std::string_view name) {
  const auto found = kNames.find(name);
  return found == kNames.end() ? std::nullopt : std::optional{found->second};
}

std::unique_ptr<Player> MakePlayer(PlayerKind kind, Driver& driver, std::uint64_t seed) {
  if (kind == PlayerKind::Idle) return std::make_unique<Player>();
  if (kind == PlayerKind::Monkey) return std::make_unique<Monkey>(driver, seed);
  if (driver.LaunchedWith().game.batting == content::BattingModel::Tap) {
    return std::make_unique<Tapper>(driver, kSkills.at(kind), seed);
  }
  return std::make_unique<Swiper>(driver, kSkills.at(kind), seed);
}

}  // namespace playtest
