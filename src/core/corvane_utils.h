#pragma once

#include <cstdint>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include "engine/device/calendar.h"
#include "engine/math/colour.h"
#include "engine/math/vector.h"
#include "engine/time/random.h"
#include "engine/time/routine.h"

namespace CorvaneUtils {

/// These two write to the engine log in development builds only.
void Log(std::string_view s);
void LogWarning(std::string_view s);

/// A point as log lines give it: "(0.20, 0.82, 0.95)".
std::string ToText(engine::Vec3 v);

/// A routine that, once started, waits and then calls `callBack` once with `arguments`.
template <class Action, class... Arguments>
engine::Routine DelayedCallback(engine::Wait delay, Action callBack, Arguments... arguments) {
  co_await delay;
  std::invoke(callBack, arguments...);
}

/// The same, with the wait in seconds of game time.
template <class Action, class... Arguments>
engine::Routine DelayedCallback(float delay, Action callBack, Arguments... arguments) {
  return DelayedCallback(engine::Seconds(delay), std::move(callBack), std::move(arguments)...);
}

/// Whole seconds since 1970-01-01 00:00 on the same clock, cut toward zero.
std::int64_t GetEpochTime(engine::LocalTime dateTime);

/// Shuffles in place so that every element leaves its place, and returns the same array.
template <class Array>
Array& ShuffleArray(Array& arr) {
  for (int i = static_cast<int>(std::size(arr)) - 1; i > 0; --i) {
    std::swap(arr[i], arr[engine::Random::Integer(0, i)]);
  }
  return arr;
}

/// From components of 0 to 255, which are not clamped.
constexpr engine::Colour ColorRGBA(float r, float g, float b, float a) {
  return {r / 255, g / 255, b / 255, a / 255};
}
constexpr engine::Colour ColorRGB(float r, float g, float b) { return ColorRGBA(r, g, b, 255); }

/// Halves round up; a negative number always moves toward zero.
int RoundToNearestTen(int number);

/// The next multiple of 100, unless `number` is one. A negative number is cut toward zero first.
int RoundToUpwardsHundered(int number);

/// 1 through a carrier's data network, 0 through a local one, -1 when out of reach.
int NetworkTypeConnection();

/// The first `length` 16-bit units of `input`, or all of a shorter one. Throws for a negative
/// length.
std::u16string ShortenString(std::u16string_view input, int length);

}  // namespace CorvaneUtils
