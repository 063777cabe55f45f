#pragma once

#include <span>

#include "engine/time/random.h"
#include "playtest/players/skill.h"

namespace playtest {

/// What a player learns by practice about one of the three shots.
struct Shot {
  /// The HUD's marker, on whose middle the thumb lands.
  const char* button;
  /// The way across the pad, in degrees clockwise from up.
  float swipeDegrees;
  /// Where the ball is best met: metres to the off side of the batsman, and in front of him.
  float reach;
  float depth;
};

/// One way of playing a shot.
struct Stroke {
  const Shot& shot;
  /// Added to the shot's direction on the screen.
  float slantDegrees;
  /// How far along the swipe the thumb should be when the ball arrives, in canvas units.
  float meetAfter;
  /// Where the ball then goes, in degrees from the bowler toward the off side.
  float bearing;
  bool isLofted;
};

/// The stroke for a ball that pitches at `length` (a world z) and is expected on `line` (a world
/// x).
const Stroke& ChooseStroke(Habit habit, float line, float length,
                           std::span<const float> fieldBearings, engine::RandomSource& chance);

}  // namespace playtest
