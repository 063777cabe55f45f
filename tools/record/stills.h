#pragma once

#include "engine/graphics/image.h"

namespace record {

struct MatchStills {
  /// The ball on its way to the batsman.
  engine::Image batting;
  /// And on its way over the rope.
  engine::Image hit;
};

MatchStills ShootMatch();

struct CareerStills {
  engine::Image result;
  engine::Image map;
};

/// After the expert has won the first few levels.
CareerStills ShootCareer();

engine::Image ShootTutorial();

/// The shot controls three times, side by side, each with the swipe of one shot drawn on it.
engine::Image ShootSwipes();

}  // namespace record
