/*
 * Keeps the running colliders in three lists by role and takes them through each physics step:
 * dynamic bodies move first, then triggers and visitors are swept and paired, and last the touches
 * are told to listeners in order of time. A collider's `sweptAt_` ties its sweep to a step;
 * setting it to kNever both cuts it off from its earlier place and silences touches still waiting
 * to be told. Handlers may therefore disable or place colliders in the middle of a step.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/physics/contact_listener.h"
#include "engine/physics/dynamics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/guard.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

template <class Call>
void TellListeners(const SceneObject& origin, const Call& call) {
  const SceneObject* holder = &origin;
  while (holder && !holder->Get<ContactListener>()) holder = holder->Parent();
  // By index, because a handler may add a component.
  for (std::size_t i = 0; holder && i < holder->Components().size(); ++i) {
    Component& component = *holder->Components()[i];
    auto* listener = dynamic_cast<ContactListener*>(&component);
    if (listener && component.IsRunning()) Guarded(component, [&] { call(*listener); });
  }
}

}  // namespace

Physics::Physics() = default;
Physics::~Physics() = default;

Physics& Physics::Current() { return World::Current().Use<Physics>(); }

std::optional<RayHit> Physics::CastRay(Vec3 origin, Vec3 direction, float range,
                                       std::uint32_t layerMask) {
  const Physics& physics = Current();
  // The direction is made a unit vector so that a share of the sweep times `range` is metres: 0.2
  // of 50 is 10. A zero direction goes nowhere and enters nothing.
  const Sweep ray{{.centre = origin}, {.centre = origin + Normalised(direction) * range}};
  std::optional<RayHit> nearest;
  for (const auto* role : {&physics.triggers_, &physics.visitors_, &physics.scenery_}) {
    for (const Collider* collider : *role) {
      if ((layerMask >> collider->Object().layer & 1u) == 0) continue;
      const Volume volume = collider->InWorld();
      const std::optional<float> share = FirstTouch(ray, {volume, volume});
      // A ray that starts inside a collider does not enter it.
      if (!share || *share == 0 || (nearest && nearest->distance <= *share * range)) continue;
      nearest = RayHit{&collider->Object(), ray.At(*share).centre, *share * range};
    }
  }
  return nearest;
}

void Physics::MarkAsPlaced(const SceneObject& object) {
  const Physics& physics = Current();
  // Scenery is left out because it is never swept.
  for (const auto* role : {&physics.triggers_, &physics.visitors_}) {
    for (Collider* collider : *role) {
      if (collider->Object().IsWithin(object)) collider->sweptAt_ = Collider::kNever;
    }
  }
}

// The trigger flag is tested first, so a trigger stays one even beside a RigidBody. New scenery
// discards the simulation, while a new body is noticed by MoveBodies.
void Physics::Enter(Collider& collider) {
  collider.body_ = collider.Object().Get<RigidBody>();
  if (collider.isTrigger) {
    triggers_.push_back(&collider);
  } else if (collider.body_) {
    visitors_.push_back(&collider);
  } else {
    scenery_.push_back(&collider);
    dynamics_.reset();
  }
}

void Physics::Leave(Collider& collider) {
  // Report may be walking `touches_` just now, so that list is left alone and this mark makes it
  // skip the collider's touches.
  collider.sweptAt_ = Collider::kNever;
  std::erase(triggers_, &collider);
  std::erase(visitors_, &collider);
  std::erase_if(inside_,
                [&](Pair pair) { return pair.first == &collider || pair.second == &collider; });
  // Added and not joined by ||, which would skip the second erase whenever the first found
  // something.
  if (std::erase(scenery_, &collider) + std::erase(dynamic_, &collider) > 0) dynamics_.reset();
}

void Physics::OnPhysicsStep() {
  // Counted even when there are no visitors, so that a trigger's old sweep goes stale and is not
  // taken up again when a visitor appears.
  ++step_;
  if (visitors_.empty()) return;
  MoveBodies();
  FindTouches();
  for (const Touch& touch : touches_) Report(touch);
}

void Physics::MoveBodies() {
  // Gathered anew at each step, because `isKinematic` can change at any time without notice.
  dynamic_.clear();
  for (Collider* visitor : visitors_) {
    if (visitor->body_->isKinematic) continue;
    dynamic_.push_back(visitor);
    // Its sweep is the move of this step alone, however it came to where it starts.
    visitor->sweep_.to = visitor->InWorld();
    visitor->sweptAt_ = step_ - 1;
  }
  if (dynamic_.empty()) return dynamics_.reset();
  if (!dynamics_ || dynamics_->Bodies() != dynamic_) {
    dynamics_ = std::make_unique<Dynamics>(dynamic_, scenery_);
  }
  // The impacts are a list of their own, so a handler that disables a collider may destroy
  // `dynamics_` while this loop runs.
  for (const Dynamics::Impact& impact : dynamics_->Step()) {
    if (!impact.body->IsRunning()) continue;
    TellListeners(impact.body->Object(),
                  [&](ContactListener& listener) { listener.OnImpact(impact.scenery->Object()); });
  }
}

void Physics::Follow(Collider& collider) const {
  const Volume now = collider.InWorld();
  // A sweep from the step just before hands on its end as the new start. Any older one, or kNever,
  // starts and ends at the present place.
  collider.sweep_ = {collider.sweptAt_ == step_ - 1 ? collider.sweep_.to : now, now};
  collider.sweptAt_ = step_;
}

void Physics::FindTouches() {
  for (Collider* trigger : triggers_) Follow(*trigger);
  touches_.clear();
  for (Collider* visitor : visitors_) {
    Follow(*visitor);
    for (Collider* trigger : triggers_) {
      const std::optional<float> share = FirstTouch(visitor->sweep_, trigger->sweep_);
      if (!share) continue;
      const Pair pair{visitor, trigger};
      // Keeps the touches sorted by time, with equal ones in the order found: another 0.2 goes
      // between 0.2 and 0.5.
      const auto later = std::ranges::upper_bound(touches_, *share, {}, &Touch::share);
      // An entry is judged by the pairs left inside by the previous step, so `inside_` may be
      // rebuilt only after this loop.
      touches_.insert(later, {pair, *share, std::ranges::count(inside_, pair) == 0});
    }
  }

  inside_.clear();
  for (const Touch& touch : touches_) {
    const auto [visitor, trigger] = touch.pair;
    // Only pairs that still overlap at the end of the step stay inside. A visitor that flew right
    // through enters anew the next time it touches.
    if (Overlap(visitor->sweep_.to, trigger->sweep_.to)) inside_.push_back(touch.pair);
  }
}

void Physics::Report(const Touch& touch) const {
  const Collider& visitor = *touch.pair.first;
  const Collider& trigger = *touch.pair.second;
  const Visit visit{visitor.Object(), trigger.Object(), visitor.sweep_.At(touch.share).centre};
  const auto tell = [&](void (ContactListener::*call)(const Visit&)) {
    // Tested for each of the two calls, since the handler of the entry may itself have hidden or
    // placed either side.
    if (visitor.sweptAt_ != step_ || trigger.sweptAt_ != step_) return;
    TellListeners(trigger.Object(), [&](ContactListener& listener) { (listener.*call)(visit); });
  };
  if (touch.isEntry) tell(&ContactListener::OnVisitorEntered);
  tell(&ContactListener::OnVisitorInside);
}

}  // namespace engine
