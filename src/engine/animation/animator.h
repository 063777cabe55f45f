#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/ik.h"
#include "engine/animation/state_machine.h"
#include "engine/scene/component.h"

namespace engine {

/// A second base for a component on an animator's object that hears the events of its clips.
class ClipEventReceiver {
 public:
  /// Called once each time playback reaches an event, in the order of the clip, however far a frame
  /// moves it. Every animator has been posed for the frame by then.
  virtual void OnClipEvent(std::string_view name) = 0;

 protected:
  ~ClipEventReceiver() = default;
};

/// Plays a state machine on the objects under its own. Whatever any of its clips has animated it
/// writes in every frame, with the value that it first found there where the playing clips say
/// nothing. Disabled or hidden, it writes nothing and keeps its place.
class Animator final : public Component {
 public:
  explicit Animator(SharedStateMachine machine);
  ~Animator() override;

  /// Scales the time of every layer and cross-fade. At 0 the pose holds, and IK goes on.
  float speed = 1;

  /// Sets a trigger, which waits until a transition uses it. Triggers are used in the order fired.
  void Fire(AnimationId trigger);
  /// Takes back a trigger that is still waiting.
  void Withdraw(AnimationId trigger);

  /// Blend parameters start at 0.
  void SetParameter(AnimationId parameter, float value);
  float Parameter(AnimationId parameter) const;

  /// Makes this animator play `clip` wherever the machine has a clip named `slot`. Throws
  /// std::invalid_argument for no clip or an unknown slot.
  void ReplaceClip(std::string_view slot, const SharedClip& clip);
  /// The clip that now plays for `slot`; null for an unknown slot.
  SharedClip ClipIn(std::string_view slot) const;

  /// During a cross-fade these tell of the state that is coming in.
  const std::string& StateName(int layer = 0) const;
  /// 0 at the state's start and 1 at the end of its clip; it goes on counting after that.
  float Progress(int layer = 0) const;

  /// Uses the waiting triggers and poses the objects now, without any time passing.
  void PoseNow();

  /// Makes looping states start `share` (0 to 1) of the way through their clips.
  void SetLoopOffset(float share);

  /// Without a rig, `IkSource` components are not asked.
  void SetRig(const IkRig& rig);

 private:
  friend class AnimationSystem;
  struct Playback;

  void BeforeEnable() override;
  void AfterDisable() override;

  void Advance(float seconds);
  void DeliverEvents();
  void RunIkPass(float seconds);

  std::unique_ptr<Playback> playback_;
};

}  // namespace engine
