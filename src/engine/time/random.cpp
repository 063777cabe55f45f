/*
 * Draws the game's random numbers, each method turning words from Bits into a range or a
 * distribution.
 */
#include "engine/time/random.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

RandomSource gameSource{0};

}  // namespace

std::uint64_t RandomSource::Bits() {
  // SplitMix64.
  std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

int RandomSource::Integer(int low, int high) {
  const std::uint64_t bits = Bits();
  // The draw above is made even for an empty range, so later numbers do not shift.
  if (high <= low) return low;
  const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
  return static_cast<int>(low + static_cast<std::int64_t>(bits % span));
}

float RandomSource::Real(float low, float high) {
  // 24 bits fit a float exactly, so the share stays below 1.
  return low + (high - low) * static_cast<float>(Bits() >> 40) * 0x1p-24f;
}

float RandomSource::Normal(float standardDeviation) {
  // 1 - Real() is above 0, which keeps the logarithm finite.
  const float radius = std::sqrt(-2 * std::log(1 - Real()));
  return standardDeviation * radius * std::cos(Real(0, 2 * std::numbers::pi_v<float>));
}

void Random::Seed(std::uint64_t seed) { gameSource = RandomSource(seed); }

int Random::Integer(int low, int high) { return gameSource.Integer(low, high); }

}  // namespace engine
