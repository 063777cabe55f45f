#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

/// Metres, left-handed: x across the pitch, y up, z toward the bowler. All start at zero, and
/// matrices as the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr float kPi = 3.14159265358979f;

inline float Clamp01(float value) { return glm::clamp(value, 0.0f, 1.0f); }

/// From `a` to `b`, with `t` clamped to [0, 1].
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * Clamp01(t); }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * Clamp01(t); }

/// The unit vector along `v`, or zero where `v` is too short to have a direction.
Vec3 Normalised(Vec3 v);

/// Degrees between two vectors, 0 to 180; 0 when either is zero.
float AngleBetween(Vec3 a, Vec3 b);

/// As AngleBetween, negated when `axis` points against a x b.
float SignedAngle(Vec3 a, Vec3 b, Vec3 axis);

}  // namespace engine
