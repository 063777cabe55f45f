/*
 * Drives each animator through a frame: triggers and time move its layers, the layers are mixed
 * into one pose, clip events go out, and IK bends the result. AnimationSystem finishes each pass
 * for all the active animators before starting the next. Everything an animator remembers between
 * passes lives in its Playback, including the events that Advance gathers and DeliverEvents
 * empties. Pose binds new clips to objects before it samples them.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/animation/ik_solver.h"
#include "engine/animation/layer_player.h"
#include "engine/scene/active_set.h"
#include "engine/scene/guard.h"

namespace engine {
namespace {

/// The components of one object that are also an `Interface`, found once each.
template <class Interface>
class Listeners {
 public:
  // Components are examined once, from where the last call stopped, so one that is added later is
  // found at the next call. Whether it is running is asked each time, as that can change between
  // calls or by the act of an earlier listener.
  template <class Call>
  void TellRunning(const SceneObject& object, Call call) {
    for (; examined_ < object.Components().size(); ++examined_) {
      Component* component = object.Components()[examined_].get();
      if (auto* listener = dynamic_cast<Interface*>(component)) {
        found_.emplace_back(component, listener);
      }
    }
    for (const auto& entry : found_) {
      if (entry.first->IsRunning()) Guarded(*entry.first, [&] { call(*entry.second); });
    }
  }

 private:
  std::vector<std::pair<Component*, Interface*>> found_;
  std::size_t examined_ = 0;
};

}  // namespace

/// Runs all animators in three passes, so that no result depends on which of them comes first.
class AnimationSystem final : public System {
 public:
  void OnAnimate() override {
    // The list is kept for the whole frame, so a listener that enables or disables an animator
    // does not disturb the loops below.
    animators_ = ActiveSet<Animator>::All();
    for (Animator* animator : animators_) animator->Advance(kFrameSeconds);
    for (Animator* animator : animators_) animator->DeliverEvents();
    for (Animator* animator : animators_) animator->RunIkPass(kFrameSeconds);
  }

 private:
  std::vector<Animator*> animators_;
};

struct Animator::Playback {
  template <class Visit>
  void ForEachState(Visit visit) {
    for (LayerPlayer& layer : layers) {
      for (StatePlayer& state : layer.States()) visit(state, layer.Layer());
    }
  }

  // Each layer is offered the trigger even after another has used it, hence |= and not a
  // short-circuiting ||. Triggers that no layer uses stay in the list, in the order fired.
  void UseTriggers() {
    std::erase_if(triggers, [this](AnimationId trigger) {
      bool used = false;
      for (LayerPlayer& layer : layers) used |= layer.TakeTransition(trigger);
      return used;
    });
  }

  void Pose(SceneObject& root) {
    // Binding waits until a pose is needed, and happens again only after a clip was replaced. It
    // must precede the copy of Rest below, because it can add slots.
    if (std::exchange(hasNewClips, false)) {
      ForEachState([&](StatePlayer& state, const AnimationLayer& layer) {
        state.Bind(root, layer.mask, objects);
      });
    }
    // Starting from the rest pose each time gives a property that no playing clip animates its
    // first value, not what the last frame left there. Layers are then sampled in the machine's
    // order, each on top of the result so far.
    pose = objects.Rest();
    for (LayerPlayer& layer : layers) layer.Sample(pose);
    objects.Apply(pose);
  }

  SharedStateMachine machine;
  std::vector<LayerPlayer> layers;
  std::vector<AnimationId> triggers;
  std::vector<std::pair<AnimationId, float>> parameters;
  AnimatedObjects objects;
  bool hasNewClips = true;
  ObjectPose pose;
  std::vector<DueEvent> dueEvents;
  Listeners<ClipEventReceiver> receivers;
  std::optional<IkSolver> ik;
  Listeners<IkSource> ikSources;
};

Animator::Animator(SharedStateMachine machine) : playback_(std::make_unique<Playback>()) {
  // The layers are read before the machine is moved, as the moved-from pointer is null.
  for (const AnimationLayer& layer : machine->layers) playback_->layers.emplace_back(layer);
  playback_->machine = std::move(machine);
}

Animator::~Animator() = default;

// Removing the same trigger first means that it waits at most once, so firing it twice causes no
// second transition later. It also moves to the back of the queue.
void Animator::Fire(AnimationId trigger) {
  Withdraw(trigger);
  playback_->triggers.push_back(trigger);
}

void Animator::Withdraw(AnimationId trigger) { std::erase(playback_->triggers, trigger); }

// The value is kept here as well as passed to the states, so Parameter can answer even for one
// that no state uses.
void Animator::SetParameter(AnimationId parameter, float value) {
  std::erase_if(playback_->parameters, [&](const auto& entry) { return entry.first == parameter; });
  playback_->parameters.emplace_back(parameter, value);
  playback_->ForEachState(
      [&](StatePlayer& state, const AnimationLayer&) { state.SetParameter(parameter, value); });
}

float Animator::Parameter(AnimationId parameter) const {
  for (const auto& [id, value] : playback_->parameters) {
    if (id == parameter) return value;
  }
  return 0;
}

void Animator::ReplaceClip(std::string_view slot, const SharedClip& clip) {
  // Both checks come before any state is touched, so a refused call leaves every clip as it was.
  if (!clip || !ClipIn(slot)) {
    throw std::invalid_argument("cannot replace the clip \"" + std::string(slot) + "\"");
  }
  playback_->ForEachState(
      [&](StatePlayer& state, const AnimationLayer&) { state.ReplaceClip(slot, clip); });
  // The new clip may move other objects, so the next Pose has to bind again.
  playback_->hasNewClips = true;
}

SharedClip Animator::ClipIn(std::string_view slot) const {
  for (const LayerPlayer& layer : playback_->layers) {
    for (const StatePlayer& state : layer.States()) {
      if (SharedClip clip = state.ClipIn(slot)) return clip;
    }
  }
  return nullptr;
}

const std::string& Animator::StateName(int layer) const {
  return playback_->layers.at(layer).StateName();
}

float Animator::Progress(int layer) const { return playback_->layers.at(layer).Progress(); }

void Animator::PoseNow() {
  playback_->UseTriggers();
  playback_->Pose(Object());
}

void Animator::SetLoopOffset(float share) {
  for (LayerPlayer& layer : playback_->layers) layer.SetLoopOffset(share);
}

void Animator::SetRig(const IkRig& rig) {
  // This replaces any earlier solver, so its eased weights and gaze start afresh with the new rig.
  playback_->ik.emplace().rig = rig;
  // IK must start from a fresh pose in every frame, also where no clip gives one.
  for (SceneObject* bone :
       {rig.neck, rig.head, rig.leftArm.upper, rig.leftArm.fore, rig.leftArm.hand,
        rig.rightArm.upper, rig.rightArm.fore, rig.rightArm.hand}) {
    if (bone) playback_->objects.BindRotation(*bone);
  }
}

void Animator::BeforeEnable() {
  World::Current().Use<AnimationSystem>();
  ActiveSet<Animator>::Enter(*this);
}

void Animator::AfterDisable() { ActiveSet<Animator>::Leave(*this); }

// Time passes before the empty trigger is offered, so transitions that wait for no trigger are
// judged by the new progress. Posing comes last and already shows the state they lead to. A
// negative speed counts as 0, so clips never run backwards.
void Animator::Advance(float seconds) {
  playback_->UseTriggers();
  for (LayerPlayer& layer : playback_->layers) {
    layer.Advance(seconds * std::max(speed, 0.0f), playback_->dueEvents);
    layer.TakeTransition({});
  }
  playback_->Pose(Object());
}

// The triggers for this frame were used in Advance, so one that a receiver fires here waits for
// the next frame unless PoseNow is called.
void Animator::DeliverEvents() {
  for (const DueEvent& event : playback_->dueEvents) {
    playback_->receivers.TellRunning(
        Object(), [&](ClipEventReceiver& receiver) { receiver.OnClipEvent(event->name); });
  }
  playback_->dueEvents.clear();
}

void Animator::RunIkPass(float seconds) {
  // An event receiver may have disabled this animator since the frame's list was made, and it must
  // then write nothing.
  if (!playback_->ik || !IsRunning()) return;
  // Fresh goals each frame mean that a source which stops asking lets go. The seconds are not
  // scaled by speed, so easing goes on while the clips are held.
  IkGoals goals;
  playback_->ikSources.TellRunning(Object(), [&](IkSource& source) { source.OnIkPass(goals); });
  playback_->ik->Solve(goals, seconds);
}

}  // namespace engine
