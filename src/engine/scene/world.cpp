/*
 * Runs the game's frame loop and keeps the lists that it walks. RunFrame serves scene requests,
 * gives new components their first-frame call, then takes systems, physics steps, component
 * callbacks and routines in a fixed order, and frees destroyed objects last. Components enter the
 * three call lists in MakeFirstFrameCalls and leave them in CallEach or FreeDestroyed. Since those
 * lists hold plain pointers, objects handed to FreeAtFrameEnd stay in memory until the lists have
 * been purged.
 */
#include "engine/scene/world.h"

#include <stdexcept>
#include <utility>

#include "engine/scene/guard.h"
#include "engine/scene/run_reset.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/time_scale.h"
#include "engine/time/random.h"

namespace engine {
namespace {

// Goes depth first and tests a child before what lies below it. The parent itself is not tested,
// and a hidden child is passed over with its whole subtree.
SceneObject* SearchBelow(const SceneObject& parent,
                         const std::function<bool(SceneObject&)>& matches) {
  for (const auto& child : parent.Children()) {
    if (!child->IsActive()) continue;
    if (matches(*child)) return child.get();
    if (SceneObject* found = SearchBelow(*child, matches)) return found;
  }
  return nullptr;
}

}  // namespace

World::World(Devices& devices, std::uint64_t seed)
    : devices_(devices), scheduler_(std::make_unique<Scheduler>()) {
  if (current_) throw std::logic_error("a world already exists");
  current_ = this;
  failedCallbacks_ = 0;
  Random::Seed(seed);
  RunReset::RunAll();
}

World::~World() {
  quitting_ = true;
  TellRunning([](Component& component) { component.OnApplicationQuit(); });
  scenes.UnloadAll();
  FreeDestroyed();
  // What remains of the scenes goes before the systems, which go last installed first. current_
  // stays set until then, so destructors can still reach the world.
  scenes.roots_.clear();
  while (!systems_.empty()) systems_.pop_back();
  current_ = nullptr;
}

void World::RunFrame() {
  if (paused_ || !Use<TimeScale>().TakeFrame()) return;
  ++frame_;
  scenes.ServeRequests();
  MakeFirstFrameCalls();
  input.BeginFrame();
  CallSystems(&System::OnInput);
  StepPhysics();
  CallEach(onFrame_, &Component::OnFrame, &Component::wantsFrame_);
  scheduler_->Resume(Wait::Phase::Frame);
  CallSystems(&System::OnAnimate);
  CallSystems(&System::OnTween);
  CallEach(onAfterFrame_, &Component::OnAfterFrame, &Component::wantsAfterFrame_);
  scheduler_->Resume(Wait::Phase::EndOfFrame);
  // A screen that has just opened fills itself in before it is first drawn.
  MakeFirstFrameCalls();
  FreeDestroyed();
}

float World::StepFraction() const {
  // At frame 2, 100 % 60 leaves 40, so the clock is 40/60 of a step past step 1.
  return static_cast<float>(frame_ * kPhysicsStepsPerSecond % kFramesPerSecond) / kFramesPerSecond;
}

void World::SetPaused(bool paused) {
  if (std::exchange(paused_, paused) == paused) return;
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnPause(paused);
  TellRunning([paused](Component& component) { component.OnApplicationPause(paused); });
}

void World::SetFocused(bool focused) {
  if (!focused) input.ReleaseAll();
  TellRunning([focused](Component& component) { component.OnApplicationFocus(focused); });
}

SceneObject& World::Instantiate(const ObjectTemplate& source, SceneObject* parent) {
  SceneObject& home = parent ? *parent : scenes.Active();
  return home.BuildChild(source.name + kCopySuffix, [&source](SceneObject& copy) {
    copy.recipe_ = source.build;
    copy.SetLocal(source.placement);
    source.build(copy);
  });
}

SceneObject& World::Clone(const SceneObject& original, SceneObject* parent) {
  if (!original.recipe_) throw std::logic_error(original.name + " was not made from a template");
  SceneObject& home = parent ? *parent : scenes.Active();
  return home.BuildChild(original.name + kCopySuffix, [&original](SceneObject& copy) {
    copy.recipe_ = original.recipe_;
    copy.recipe_(copy);
    // The recipe may place the copy itself, so the original's placement and shown state are set
    // after it.
    copy.SetLocal(original.Local());
    copy.SetShown(original.IsShown());
  });
}

SceneObject* World::FindObject(std::string_view path, SceneObject* asker) const {
  const std::size_t slash = path.find('/');
  SceneObject* found = nullptr;
  const SceneObject* start = Search(asker, [&](SceneObject& object) {
    if (object.name != path.substr(0, slash)) return false;
    // For "Canvas/Panel/Title" this matches "Canvas" and asks it for "Panel/Title". A match that
    // lacks the child, or whose child is hidden, does not end the search.
    found = slash == std::string_view::npos ? &object : object.FindChild(path.substr(slash + 1));
    return found && found->IsActive();
  });
  // A rejected match may have left its child in found, so it counts only when the search
  // succeeded.
  return start ? found : nullptr;
}

SceneObject* World::FindTagged(std::string_view tag, SceneObject* asker) const {
  return Search(asker, [tag](const SceneObject& object) { return object.tag == tag; });
}

SceneObject* World::Search(SceneObject* asker,
                           const std::function<bool(SceneObject&)>& matches) const {
  const SceneObject* home = asker ? &asker->SceneRoot() : &scenes.Active();
  if (SceneObject* found = SearchBelow(*home, matches)) return found;
  for (const auto& root : scenes.Roots()) {
    if (root.get() == home) continue;
    if (SceneObject* found = SearchBelow(*root, matches)) return found;
  }
  return nullptr;
}

std::size_t World::NewSystemSlot() {
  // Counts for the whole process, and Use keeps each type's number in a static, so a type has the
  // same slot in every world.
  static std::size_t next = 0;
  return next++;
}

void World::Install(std::size_t slot, std::unique_ptr<System> system) {
  if (slot >= slots_.size()) slots_.resize(slot + 1);
  slots_[slot] = systems_.emplace_back(std::move(system)).get();
}

void World::FreeAtFrameEnd(std::unique_ptr<SceneObject> object) {
  destroyed_.push_back(std::move(object));
}

void World::MakeFirstFrameCalls() {
  // By index, because a first-frame call may wake further components.
  for (std::size_t i = 0; i < awaitingFirstFrame_.size(); ++i) {
    Component* component = awaitingFirstFrame_[i].Get();
    // Dropped without the call: a component that is gone, one that is not running, and one queued
    // twice, which the Started stage gives away.
    if (!component || !component->running_ || component->stage_ == Component::Stage::Started) {
      continue;
    }
    component->stage_ = Component::Stage::Started;
    // It joins all three lists, and CallEach takes it out of each one whose flag is off after a
    // pass.
    for (auto* list : {&onPhysicsStep_, &onFrame_, &onAfterFrame_}) list->push_back(component);
    Guarded(*component, [component] { component->OnFirstFrame(); });
  }
  awaitingFirstFrame_.clear();
}

void World::StepPhysics() {
  // Whole-number division keeps the count free of drift: frame 1 gives 50 / 60 = 0 steps, frame 2
  // gives 1 and frame 6 gives 5 in total.
  while (physicsSteps_ < frame_ * kPhysicsStepsPerSecond / kFramesPerSecond) {
    ++physicsSteps_;
    CallSystems(&System::OnBeforePhysicsStep);
    CallEach(onPhysicsStep_, &Component::OnPhysicsStep, &Component::wantsPhysicsStep_);
    CallSystems(&System::OnPhysicsStep);
    CallSystems(&System::OnAfterPhysicsStep);
  }
}

void World::CallSystems(void (System::*call)()) {
  // By index, because a system's turn may bring another into use.
  for (std::size_t i = 0; i < systems_.size(); ++i) {
    // Growing systems_ moves the pointers but not the systems, so this reference holds while the
    // call installs another.
    System& system = *systems_[i];
    Guarded(system, [&] { (system.*call)(); });
  }
}

void World::CallEach(std::vector<Component*>& components, void (Component::*call)(),
                     bool Component::*wanted) {
  for (Component* component : components) {
    if (component->running_) Guarded(*component, [&] { (component->*call)(); });
  }
  std::erase_if(components, [wanted](const Component* component) { return !(component->*wanted); });
}

void World::TellRunning(const std::function<void(Component&)>& tell) const {
  for (Component* component : FindAll<Component>()) {
    if (component->running_) Guarded(*component, [&] { tell(*component); });
  }
}

void World::FreeDestroyed() {
  CallSystems(&System::OnFrameEnd);
  scheduler_->FreeEnded();
  if (destroyed_.empty()) return;
  // Must come before destroyed_.clear(), after which IsAlive would read freed memory.
  for (auto* list : {&onPhysicsStep_, &onFrame_, &onAfterFrame_}) {
    std::erase_if(*list, [](const Component* component) { return !component->IsAlive(); });
  }
  destroyed_.clear();
}

}  // namespace engine
