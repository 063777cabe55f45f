/*
 * Reads the system clock and shifts it by the zone's offset for local time.
 */
#include "platform/system_calendar.h"

#include <ctime>

namespace platform {

using namespace std::chrono;

engine::LocalTime SystemCalendar::LocalNow() const {
  const engine::UniversalTime now = UniversalNow();
  const std::time_t whole = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&whole, &local);
  // Adding the offset to `now` keeps the microseconds that `whole` drops. At 12:00 UTC an offset
  // of 7200 gives 14:00.
  return engine::LocalTime{now.time_since_epoch() + seconds{local.tm_gmtoff}};
}

engine::UniversalTime SystemCalendar::UniversalNow() const {
  return time_point_cast<microseconds>(system_clock::now());
}

}  // namespace platform
