#pragma once

#include <cstdint>

namespace engine {

/// A small generator that gives the same numbers from a seed on every machine.
class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Bits();
  /// Uniform from `low` up to but not including `high`; `low` when the range is empty.
  int Integer(int low, int high);
  float Real(float low = 0, float high = 1);
  /// Normally distributed about 0.
  float Normal(float standardDeviation);

 private:
  std::uint64_t state_;
};

/// The game's one source of chance, seeded by the world.
namespace Random {

void Seed(std::uint64_t seed);
/// Uniform from `low` up to but not including `high`.
int Integer(int low, int high);

}  // namespace Random
}  // namespace engine
