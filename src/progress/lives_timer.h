#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "core/handler_chain.h"
#include "core/singleton.h"

namespace Corvane {

/// The player's energy. A match costs one life, and lives come back by the calendar, also while the
/// game is closed. Setting the clock back neither takes a life nor stalls the refill.
///
/// Every change is saved in the preferences at once.
class LivesTimer : public Singleton<LivesTimer> {
 public:
  static constexpr int kUsualMaximum = 10;
  static constexpr std::chrono::seconds kRefillTime = std::chrono::minutes{10};

  /// Raised with `LivesText()` whenever the energy changes.
  HandlerChain<const std::string&> onEnergyChanged;

  int Lives() const { return lives_; }
  int MaxLives() const { return kUsualMaximum + extraSlots_; }
  bool IsUnlimited() const { return unlimitedUntil_.has_value(); }
  /// Whether a life can be spent, and so whether a match can be played.
  bool CanSpendLife() const { return lives_ > 0 || IsUnlimited(); }

  /// The number of lives, or "∞".
  std::string LivesText() const;
  /// "09:59" until the next life or the end of unlimited lives; "Full" with nothing to wait for.
  std::string TimeLeftText() const;

  /// Does nothing without a life to spend, or while lives are unlimited.
  void SpendLife();
  /// Up to the maximum. The wait for the next life carries on where it was.
  void Refill(int count = 1);
  void MakeUnlimited(std::chrono::seconds duration);

 private:
  using Time = std::chrono::sys_seconds;

  void OnCreate() override;
  void OnFrame() override { FollowCalendar(); }

  bool IsFull() const { return lives_ >= MaxLives(); }
  void FollowCalendar();
  void Store() const;
  void StoreAndAnnounce() const;

  int lives_ = 0;
  int extraSlots_ = 0;
  /// The calendar's last reading.
  Time now_;
  /// When the wait for the next life began. It means nothing while the lives are full.
  Time waitingSince_;
  std::optional<Time> unlimitedUntil_;
};

}  // namespace Corvane
