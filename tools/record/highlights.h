#pragma once

#include "match/batting/swing/shot_type.h"
#include "playtest/players/innings.h"
#include "record/studio.h"

namespace record {

/// One ball that the simulated expert hits, and how to get to it again.
struct Highlight {
  playtest::Options options;
  int level = 0;
  Corvane::ShotType shot{};
  int runs = 0;
  /// Game seconds since the launch.
  double contact = 0;
  double outcome = 0;
  /// Where the ball is at its outcome.
  engine::Vec3 landing;
};

/// Has the expert play match after match, undrawn, until he hits a six with that shot. Throws
/// std::runtime_error if he never does.
Highlight FindSix(Corvane::ShotType shot, glm::ivec2 windowSize);

/// A studio in which the expert plays the match of a highlight once more.
class Replay : public Studio {
 public:
  explicit Replay(const Highlight& highlight);

  void SkipTo(double time);
  bool IsOver() const { return innings_->IsOver(); }

 private:
  std::optional<playtest::Innings> innings_;
};

}  // namespace record
