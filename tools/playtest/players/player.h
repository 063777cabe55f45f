#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "playtest/driver.h"

namespace playtest {

enum class PlayerKind { Idle, Novice, Casual, Expert, Monkey };

/// By "idle", "novice", "casual", "expert" or "monkey".
std::optional<PlayerKind> PlayerNamed(std::string_view name);

/// Stands in for a person, so he has only his fingers and what the screen shows.
class Player {
 public:
  /// Nothing that he sees can change what he does any sooner.
  static constexpr double kReactionSeconds = 0.25;

  virtual ~Player() = default;

  /// The bowler has set off, and then the bounce marker has been put down.
  virtual void OnRunUp() {}
  virtual void OnMarker() {}

  /// Looks at the screen and moves his fingers, before every frame.
  virtual void Act() {}
  virtual void LiftFingers() {}

  /// From now on he never presses this part of the window.
  virtual void KeepOff(engine::Rect /*area*/) {}
  /// Seconds for which he is left to himself with a popup before it is answered for him.
  virtual double SecondsOverAPopup() const { return 2 * kReactionSeconds; }
};

/// A player for the match that is open, who swipes or taps as the game was launched. His chance is
/// his own, and takes nothing from the game's.
std::unique_ptr<Player> MakePlayer(PlayerKind kind, Driver& driver, std::uint64_t seed);

}  // namespace playtest
