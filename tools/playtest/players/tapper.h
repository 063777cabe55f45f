#pragma once

#include "engine/time/random.h"
#include "playtest/players/eyes.h"
#include "playtest/players/finger.h"
#include "playtest/players/player.h"
#include "playtest/players/skill.h"

namespace playtest {

/// Bats with the two tap buttons: watches the ball for as long as he dares, and taps the side on
/// which he expects it.
class Tapper : public Player {
 public:
  Tapper(Driver& driver, const Skill& skill, std::uint64_t seed);

  void OnRunUp() override;
  void OnMarker() override { eyes_.OnMarker(); }
  void Act() override;
  void LiftFingers() override { thumb_.Lift(); }

 private:
  Driver& driver_;
  Skill skill_;
  engine::RandomSource chance_;
  Eyes eyes_;
  Finger thumb_;
  float timingError_ = 0;
  bool hasPlayed_ = false;
};

}  // namespace playtest
