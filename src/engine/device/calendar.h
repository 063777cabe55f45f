#pragma once

#include <chrono>

namespace engine {

/// A reading of the wall clock, counted from 1970-01-01 00:00 on that same clock.
using LocalTime = std::chrono::local_time<std::chrono::microseconds>;
/// The same for universal time, which no change of zone or of summer time moves.
using UniversalTime = std::chrono::sys_time<std::chrono::microseconds>;

/// The device's date and time. Unlike game time it runs on through a pause, and can be set back.
class Calendar {
 public:
  virtual ~Calendar() = default;
  virtual LocalTime LocalNow() const = 0;
  virtual UniversalTime UniversalNow() const = 0;
};

/// A calendar that moves only when told to, in a zone that keeps universal time.
class ManualCalendar final : public Calendar {
 public:
  /// Noon on 1 June 2025.
  static constexpr UniversalTime kStart{std::chrono::seconds{1'748'779'200}};

  explicit ManualCalendar(UniversalTime start = kStart) : now_(start) {}

  /// Forward, or back for a negative time.
  void Advance(std::chrono::duration<double> time) {
    now_ += std::chrono::round<std::chrono::microseconds>(time);
  }

  LocalTime LocalNow() const override { return LocalTime{now_.time_since_epoch()}; }
  UniversalTime UniversalNow() const override { return now_; }

 private:
  UniversalTime now_;
};

}  // namespace engine
