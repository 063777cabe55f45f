#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/math/vector.h"

namespace content {

/// The bones of the one skeleton that every figure shares. A parent comes before its children.
enum class Bone {
  Hips,
  Spine,
  Chest,
  Neck,
  Head,
  LeftCollar,
  LeftUpperArm,
  LeftForearm,
  LeftHand,
  RightCollar,
  RightUpperArm,
  RightForearm,
  RightHand,
  RightIndexFinger,
  LeftThigh,
  LeftShin,
  LeftFoot,
  RightThigh,
  RightShin,
  RightFoot,
};
inline constexpr std::size_t kBoneCount = 20;

struct BoneInfo {
  std::string_view name;       ///< Of the bone's scene object.
  std::optional<Bone> parent;  ///< None for the hips, which hang under the figure's root.
  engine::Vec3 offset;         ///< The joint's rest position in its parent's frame, in metres.
};

/// At rest every rotation is the identity and the figure, 1.8 m tall, stands on y = 0 facing +z
/// with his right side at +x. Arms and legs hang straight down, the palms face the thighs and the
/// thumbs and toes point forward. So a negative turn about x swings a limb forward and bends an
/// elbow, and a positive one bends a knee or bows the trunk.
inline constexpr std::array<BoneInfo, kBoneCount> kSkeleton{{
    {"Hips", std::nullopt, {0, 0.98f, 0}},
    {"Spine", Bone::Hips, {0, 0.10f, 0}},
    {"Chest", Bone::Spine, {0, 0.18f, 0}},
    {"Neck", Bone::Chest, {0, 0.24f, 0}},
    {"Head", Bone::Neck, {0, 0.08f, 0}},
    {"LeftCollar", Bone::Chest, {-0.04f, 0.18f, 0}},
    {"LeftUpperArm", Bone::LeftCollar, {-0.16f, 0, 0}},
    {"LeftForearm", Bone::LeftUpperArm, {0, -0.30f, 0}},
    {"LeftHand", Bone::LeftForearm, {0, -0.27f, 0}},
    {"RightCollar", Bone::Chest, {0.04f, 0.18f, 0}},
    {"RightUpperArm", Bone::RightCollar, {0.16f, 0, 0}},
    {"RightForearm", Bone::RightUpperArm, {0, -0.30f, 0}},
    {"RightHand", Bone::RightForearm, {0, -0.27f, 0}},
    {"RightIndexFinger", Bone::RightHand, {-0.04f, -0.11f, 0.01f}},  // where a held ball sits
    {"LeftThigh", Bone::Hips, {-0.095f, -0.05f, 0}},
    {"LeftShin", Bone::LeftThigh, {0, -0.43f, 0}},
    {"LeftFoot", Bone::LeftShin, {0, -0.42f, 0}},
    {"RightThigh", Bone::Hips, {0.095f, -0.05f, 0}},
    {"RightShin", Bone::RightThigh, {0, -0.43f, 0}},
    {"RightFoot", Bone::RightShin, {0, -0.42f, 0}},
}};

/// The ankle's height over the sole, and how far the shoe reaches ahead of it and behind it.
inline constexpr float kAnkleHeight = 0.08f;
inline constexpr float kToeReach = 0.20f;
inline constexpr float kHeelReach = 0.07f;

constexpr std::size_t IndexOf(Bone bone) { return static_cast<std::size_t>(bone); }
constexpr const BoneInfo& InfoOf(Bone bone) { return kSkeleton[IndexOf(bone)]; }

/// The joint's rest position relative to the figure's root.
inline engine::Vec3 RestPosition(Bone bone) {
  const BoneInfo& info = InfoOf(bone);
  return info.parent ? RestPosition(*info.parent) + info.offset : info.offset;
}

}  // namespace content
