#pragma once

namespace Corvane {

enum class ShotType { None, Pulls, Cuts, Drives };

/// The way the thumb last moved across the screen. Leftward counts as no side at all.
enum class SwipeSide { None = 0, Left = 0, Right = 1 };

}  // namespace Corvane
