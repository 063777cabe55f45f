#pragma once

#include "playtest/players/eyes.h"
#include "playtest/players/finger.h"
#include "playtest/players/player.h"
#include "playtest/players/strokes.h"

namespace playtest {

/// Bats with the two joysticks. The marker settles his stroke and where he stands, and the ball's
/// flight when he starts the swipe. Once it has begun he carries it through, whatever happens.
class Swiper : public Player {
 public:
  Swiper(Driver& driver, const Skill& skill, std::uint64_t seed);

  void OnRunUp() override;
  void OnMarker() override { eyes_.OnMarker(); }
  void Act() override;
  void LiftFingers() override;

 private:
  /// One ball's intentions, with the errors that he is going to make in them.
  struct Plan {
    const Stroke* stroke;
    engine::Vec2 press;
    /// In pixels, from the press to the end of the swipe.
    engine::Vec2 travel;
    float swipeSeconds;
    float timingError;
    float lineError;
    engine::Rect walkStick;
    /// Where he reckons that his steps have taken him.
    float standing = 0;
    std::optional<double> swipeStart;
  };

  std::optional<Plan> MakePlan();
  float MeetingDepth() const;
  void Walk();
  void Swing();

  Driver& driver_;
  Skill skill_;
  engine::RandomSource chance_;
  Eyes eyes_;
  Finger leftThumb_;
  Finger rightThumb_;
  std::optional<Plan> plan_;
  bool hasPlayed_ = false;
};

}  // namespace playtest
