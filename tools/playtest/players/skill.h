#pragma once

namespace playtest {

enum class Habit {
  /// And never moves.
  AlwaysDrives,
  /// And moves into the line that the marker suggests.
  PlaysLineAndLength,
  /// And goes on adjusting his feet once the ball has pitched.
  AimsForGaps,
};

/// How well a simulated player bats. The errors are standard deviations, drawn for every ball.
struct Skill {
  float timingErrorSeconds;
  float swipeErrorDegrees;
  float lineErrorMetres;
  Habit habit;
};

}  // namespace playtest
