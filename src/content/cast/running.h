#pragma once

#include "content/figures/figure.h"
#include "core/bus_component.h"
#include "engine/animation/animator.h"

namespace content {

/// Where a bat lies in the right hand of a batsman who only carries it, relative to that hand's
/// index finger.
engine::Placement CarriedBat();

/// Sends a batsman up and down the pitch after a hit, along his object's +z. He pulls up for a
/// boundary, a wicket or a dot ball, and is back in his place when the next delivery starts. Only
/// his bones move: no rule sees it. It sits beside his animator, after whatever else poses him.
class RunningBetweenWickets final : public BusComponent, public engine::IkSource {
 public:
  Figure figure;
  /// A child of this object, which he takes in his right hand. None if it is there already.
  engine::Ref<engine::SceneObject> bat;
  /// Where he sets off from, in this object's frame.
  engine::Vec3 start;

  RunningBetweenWickets();

 private:
  void OnIkPass(engine::IkGoals& goals) override;
  void Callback_Ball2_Contact_With_Bat();
  void Callback_Outcome_Update(const Payload& outcome);
  void Callback_Both_Ready_Delivery() { run_.reset(); }

  struct Run {
    /// Since the hit.
    float seconds = 0;
    /// Metres covered, and to be covered, in all.
    float distance = 0;
    float goal = 0;
    float speed = 0;
    /// The lengths of the pitch that he has finished, and the degrees that he has turned.
    int lengths = 0;
    float turn = 0;
    /// How far running has taken over from his other poses, 0 to 1.
    float weight = 0;
    bool isOut = false;
  };

  static void Advance(Run& run);
  void Show(const Run& run) const;

  std::optional<Run> run_;
};

}  // namespace content
