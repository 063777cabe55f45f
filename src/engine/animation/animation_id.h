#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// The hashed name of a trigger or a blend parameter: `constexpr AnimationId kRun{"Run"};`.
class AnimationId {
 public:
  /// Names nothing.
  constexpr AnimationId() = default;
  constexpr AnimationId(const char* name) : AnimationId(std::string_view(name)) {}
  constexpr explicit AnimationId(std::string_view name) : hash_(kFnvBasis) {
    for (const char letter : name) hash_ = (hash_ ^ static_cast<std::uint8_t>(letter)) * kFnvPrime;
  }

  constexpr explicit operator bool() const { return hash_ != 0; }
  constexpr bool operator==(const AnimationId&) const = default;

 private:
  static constexpr std::uint32_t kFnvBasis = 2166136261u;
  static constexpr std::uint32_t kFnvPrime = 16777619u;

  std::uint32_t hash_ = 0;
};

}  // namespace engine
