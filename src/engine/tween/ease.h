#pragma once

namespace engine {

/// How a tween spends its time. `In` starts slowly, `Out` ends slowly, and `OutBack` overshoots.
enum class Ease { Linear, InQuad, OutQuad, InOutSine, OutExpo, OutBack };

inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// The share of the way that is covered after the share `time` of the duration: exactly 0 at 0 and
/// exactly 1 at 1.
float Eased(Ease ease, float time);

}  // namespace engine
