/*
 * Turns stored text into times and back, checking the whole text so that one that does not fit
 * yields none instead of a wrong time.
 */
#include "progress/stored_time.h"

#include <fmt/core.h>

#include <charconv>
#include <cstdio>

using namespace std::chrono;

namespace Corvane {

std::optional<seconds> ParseEpochSeconds(std::string_view text) {
  constexpr seconds kEarliest = sys_days{year{1} / January / 1}.time_since_epoch();
  constexpr seconds kLatest = sys_days{year{9999} / December / 31}.time_since_epoch();
  seconds::rep count = 0;
  const char* const last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, count);
  const seconds time{count};
  // from_chars stops at the first character it cannot use, so "12x" ends short of last and is
  // refused; empty text sets the error.
  if (error != std::errc{} || end != last || time < kEarliest || time > kLatest) return {};
  return time;
}

std::string FormatDateTime(engine::LocalTime time) {
  // floor rounds down even before 1970, where counts are negative: one hour before the epoch falls
  // on the previous day, at 23:00.
  const local_days midnight = floor<days>(time);
  const year_month_day date{midnight};
  const hh_mm_ss clock{floor<seconds>(time - midnight)};
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", int{date.year()},
                     unsigned{date.month()}, unsigned{date.day()}, clock.hours().count(),
                     clock.minutes().count(), clock.seconds().count());
}

std::optional<engine::LocalTime> ParseDateTime(const std::string& text) {
  int y = 0, mon = 0, d = 0, h = 0, min = 0, s = 0;
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d", &y, &mon, &d, &h, &min, &s) != 6) {
    return {};
  }
  const year_month_day date = year{y} / mon / d;
  if (!date.ok()) return {};
  // Hours past 23 carry over: "2025-06-01 25:00:00" becomes 01:00:00 on 2 June, which no longer
  // matches the text.
  const engine::LocalTime time = local_days{date} + hours{h} + minutes{min} + seconds{s};
  // Writing it out again shows up a 25th hour, a sign or anything trailing.
  if (FormatDateTime(time) != text) return {};
  return time;
}

}  // namespace Corvane
