#pragma once

#include <cstdint>

namespace engine {

/// sRGB components, nominally 0 to 1, with straight (not premultiplied) alpha.
struct Colour {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  /// An opaque colour written as 0xRRGGBB.
  static constexpr Colour Hex(std::uint32_t rgb) {
    return {static_cast<float>(rgb >> 16 & 0xFF) / 255, static_cast<float>(rgb >> 8 & 0xFF) / 255,
            static_cast<float>(rgb & 0xFF) / 255, 1};
  }

  constexpr Colour WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  /// Darker below 1, brighter above; alpha is kept.
  constexpr Colour Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }

  constexpr Colour operator*(Colour tint) const {
    return {r * tint.r, g * tint.g, b * tint.b, a * tint.a};
  }
  constexpr bool operator==(const Colour&) const = default;
};

inline constexpr Colour kWhite{1, 1, 1, 1};
inline constexpr Colour kBlack{0, 0, 0, 1};
inline constexpr Colour kClear{0, 0, 0, 0};

/// From `from` at 0 to `to` at 1.
constexpr Colour Mix(Colour from, Colour to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

}  // namespace engine
