/*
 * Small helpers without state of their own, for logging, text, time, rounding and network reach.
 * The rounding relies on the C++ remainder, which takes the sign of the number.
 */
#include "core/corvane_utils.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/device/device_info.h"
#include "engine/device/log.h"
#include "engine/scene/world.h"

namespace CorvaneUtils {

void Log(std::string_view s) {
  if (engine::Log::developmentBuild) engine::Log::Info(s);
}

void LogWarning(std::string_view s) {
  if (engine::Log::developmentBuild) engine::Log::Warning(s);
}

std::string ToText(engine::Vec3 v) {
  return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z);
}

std::int64_t GetEpochTime(engine::LocalTime dateTime) {
  return std::chrono::duration_cast<std::chrono::seconds>(dateTime.time_since_epoch()).count();
}

int RoundToNearestTen(int number) {
  // 47 leaves 7 and gives 47 - 7 + 10 = 50; -47 leaves -7, which is below 5, and gives -40.
  const int remainder = number % 10;
  return number - remainder + (remainder < 5 ? 0 : 10);
}

int RoundToUpwardsHundered(int number) {
  const int remainder = number % 100;
  // 230 leaves 30 and gives 230 - 30 + 100 = 300.
  return remainder == 0 ? number : number - remainder + 100;
}

int NetworkTypeConnection() {
  const auto reachability = engine::Device<engine::DeviceInfo>().InternetReachability();
  if (reachability == engine::Reachability::None) return -1;
  return reachability == engine::Reachability::CarrierData ? 1 : 0;
}

std::u16string ShortenString(std::u16string_view input, int length) {
  // Checked before the cast, which would turn a negative length into a huge one and return the
  // whole text.
  if (length < 0) throw std::out_of_range("a text cannot be cut to a negative length");
  return std::u16string(input.substr(0, static_cast<std::size_t>(length)));
}

}  // namespace CorvaneUtils
