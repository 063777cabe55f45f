/*
 * Works out from a component's stage, its own switch and its object's activity whether it should
 * run, and makes the callbacks that go with each change. SetEnabled ends in SyncRunning, which
 * compares the wanted state with running_ and acts only on a difference. Delayed calls are small
 * coroutines given to the world's scheduler, so they end with the component's other routines.
 */
#include "engine/scene/component.h"

#include <utility>

#include "engine/scene/guard.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

Routine CallOnce(float seconds, std::function<void()> action) {
  co_await Seconds(seconds);
  action();
}

Routine CallForever(float firstDelay, float interval, std::function<void()> action) {
  co_await Seconds(firstDelay);
  for (;;) {
    action();
    co_await Seconds(interval);
  }
}

Scheduler& Routines() { return World::Current().Routines(); }

}  // namespace

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  SyncRunning();
}

void Component::StartRoutine(Routine routine) { Routines().Start(*this, std::move(routine), {}); }

void Component::CallAfter(float seconds, std::function<void()> action, std::string_view name) {
  Routines().Start(*this, CallOnce(seconds, std::move(action)), name);
}

void Component::CallRepeating(float firstDelay, float interval, std::function<void()> action,
                              std::string_view name) {
  Routines().Start(*this, CallForever(firstDelay, interval, std::move(action)), name);
}

void Component::CancelCalls(std::string_view name) { Routines().Stop(*this, name); }

void Component::StopRoutines() { Routines().StopAll(*this); }

std::string Component::TypeName() const { return NameOfType(typeid(*this)); }

void Component::CreateIfDue() {
  if (stage_ != Stage::Dormant || !object_->IsActive()) return;
  // Creating ranks below Created, so a SetEnabled from inside OnCreate cannot start the component
  // early, and a nested CreateIfDue does nothing.
  stage_ = Stage::Creating;
  Guarded(*this, [this] { OnCreate(); });
  stage_ = Stage::Created;
}

void Component::SyncRunning() {
  const bool shouldRun = stage_ >= Stage::Created && enabled_ && object_->IsActive();
  if (shouldRun == running_) return;
  // Set before the callbacks, so that a nested SyncRunning sees the new state and does not repeat
  // the change.
  running_ = shouldRun;
  if (shouldRun) {
    if (stage_ == Stage::Created) World::Current().AwaitFirstFrame(*this);
    BeforeEnable();
    Guarded(*this, [this] { OnEnable(); });
  } else {
    StopRoutines();
    Guarded(*this, [this] { OnDisable(); });
    // OnDisable can switch the component on again, and AfterDisable would then undo the setup of a
    // running component.
    if (!running_) AfterDisable();
  }
}

void Component::Finish() {
  // Still running if its object was destroyed from inside the call that was hiding it.
  SyncRunning();
  // A component still Dormant, or still inside its own OnCreate, gets no OnDestroy.
  if (stage_ >= Stage::Created) Guarded(*this, [this] { OnDestroy(); });
  StopRoutines();
  AfterDestroy();
}

}  // namespace engine
