/*
 * Keeps a count of lives that refills by elapsed time, without a running countdown. Each calendar
 * reading turns the whole refill periods since the start of the wait into lives and moves that
 * start forward by the same amount. Time with the game closed needs no separate case, since the
 * start is saved and the next reading covers the gap. Spending a life and granting unlimited time
 * first bring the state up to date, then change it, save it and raise the event.
 */
#include "progress/lives_timer.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/corvane_config.h"
#include "engine/device/calendar.h"
#include "engine/device/preferences.h"
#include "progress/stored_time.h"

using namespace engine;
using std::chrono::seconds;
using std::chrono::sys_seconds;

namespace Corvane {
namespace {

constexpr const char* kLivesKey = "lm_current_lives";
constexpr const char* kWaitingSinceKey = "lm_reset_timestamp";
constexpr const char* kUnlimitedUntilKey = "lm_unlimited_timestamp";
constexpr const char* kExtraSlotsKey = "lm_extra_slots";
constexpr const char* kFirstTimeKey = "lm_first_time";

constexpr int kMostExtraSlots = 89;

/// Universal time, so that a journey or the end of summer time neither gives lives nor delays them.
sys_seconds Now() { return std::chrono::floor<seconds>(Device<Calendar>().UniversalNow()); }

std::optional<sys_seconds> StoredTime(const char* key) {
  const auto time = ParseEpochSeconds(Device<Preferences>().Text(key));
  return time ? std::optional{sys_seconds{*time}} : std::nullopt;
}

std::string AsText(sys_seconds time) { return std::to_string(time.time_since_epoch().count()); }

}  // namespace

void LivesTimer::OnCreate() {
  const auto& preferences = Device<Preferences>();
  now_ = Now();
  // Read before the lives, because `MaxLives()` depends on it; the other way round, saved lives
  // above the usual maximum would be cut off.
  extraSlots_ = std::clamp(preferences.Int(kExtraSlotsKey), 0, kMostExtraSlots);
  lives_ =
      std::clamp(preferences.Int(kLivesKey, CorvaneConfig::STARTING_ENERGY_BALANCE), 0, MaxLives());
  unlimitedUntil_ = StoredTime(kUnlimitedUntilKey);

  const auto storedStart = StoredTime(kWaitingSinceKey);
  // A missing start counts from now, and one in the future is pulled back to now, so the first
  // wait is never longer than one refill period.
  waitingSince_ = std::min(storedStart.value_or(now_), now_);
  // `FollowCalendar` stores only when something changes, so a start corrected here would otherwise
  // be lost if the game closed before then.
  if (waitingSince_ != storedStart || !preferences.Contains(kFirstTimeKey)) Store();
  FollowCalendar();
}

void LivesTimer::FollowCalendar() {
  const Time now = Now();
  if (now < now_) {
    // The clock was set back: what is being waited for moves with it.
    waitingSince_ -= now_ - now;
    // Moving both moments by the same step keeps the remaining times: with the clock an hour back,
    // 4 minutes left stay 4 minutes.
    if (unlimitedUntil_) *unlimitedUntil_ -= now_ - now;
    Store();
  }
  now_ = now;

  // With 25 minutes gone and 3 places free, 2 lives are earned and the start moves 20 minutes, so
  // the other 5 still count. At full lives this is 0 and the start falls behind.
  const auto earned =
      std::min<seconds::rep>((now_ - waitingSince_) / kRefillTime, MaxLives() - lives_);
  const bool unlimitedEnded = unlimitedUntil_ && now_ >= *unlimitedUntil_;
  if (earned <= 0 && !unlimitedEnded) return;

  lives_ += static_cast<int>(earned);
  waitingSince_ += earned * kRefillTime;
  if (unlimitedEnded) unlimitedUntil_.reset();
  StoreAndAnnounce();
}

std::string LivesTimer::LivesText() const { return IsUnlimited() ? "∞" : std::to_string(lives_); }

std::string LivesTimer::TimeLeftText() const {
  if (IsFull() && !IsUnlimited()) return "Full";
  // Minutes are not folded into hours: 754 seconds give "12:34" and 5400 give "90:00".
  const auto left = (unlimitedUntil_.value_or(waitingSince_ + kRefillTime) - now_).count();
  return fmt::format("{:02}:{:02}", left / 60, left % 60);
}

void LivesTimer::SpendLife() {
  FollowCalendar();
  if (IsUnlimited() || lives_ == 0) return;
  // The start is stale while the lives are full; without this, a life spent after an hour would
  // come back at the next reading. A wait already under way is left alone.
  if (IsFull()) waitingSince_ = now_;
  --lives_;
  StoreAndAnnounce();
}

void LivesTimer::Refill(int count) {
  // A negative count becomes 0, as does any count when the lives are full.
  const int added = std::clamp(count, 0, MaxLives() - lives_);
  if (added == 0) return;
  lives_ += added;
  StoreAndAnnounce();
}

void LivesTimer::MakeUnlimited(seconds duration) {
  FollowCalendar();
  // `FollowCalendar` has already cleared an end that has passed, so this extends a running period
  // or starts at now: 30 minutes on top of 10 left make 40.
  unlimitedUntil_ = unlimitedUntil_.value_or(now_) + duration;
  StoreAndAnnounce();
}

void LivesTimer::Store() const {
  auto& preferences = Device<Preferences>();
  preferences.PutInt(kLivesKey, lives_);
  preferences.PutText(kWaitingSinceKey, AsText(waitingSince_));
  preferences.PutText(kUnlimitedUntilKey, unlimitedUntil_ ? AsText(*unlimitedUntil_) : "");
  preferences.PutInt(kExtraSlotsKey, extraSlots_);
  preferences.PutInt(kFirstTimeKey, 0);
  preferences.Save();
}

void LivesTimer::StoreAndAnnounce() const {
  Store();
  onEnergyChanged.Raise(LivesText());
}

}  // namespace Corvane
