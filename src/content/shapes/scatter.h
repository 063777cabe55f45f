#pragma once

#include <cstdint>
#include <random>

namespace content {

/// Variety for generated art: the same on every run and machine, and apart from the game's chance.
class Scatter {
 public:
  explicit Scatter(std::uint32_t seed) : generator_(seed) {}

  float Between(float low, float high) {
    return low + (high - low) * static_cast<float>(generator_() >> 8) / (1 << 24);
  }

  bool Chance(float probability) { return Between(0, 1) < probability; }

  template <class Choices>
  const auto& OneOf(const Choices& choices) {
    return choices[generator_() % choices.size()];
  }

 private:
  std::mt19937 generator_;
};

}  // namespace content
