/*
 * Moves dynamic bodies among scenery in a Bullet world, one physics step at a time. Load copies
 * each object's pose and its RigidBody's motion into Bullet, the world then runs in one or more
 * equal slices, and Store copies the outcome back. After each slice ApplyContacts brakes the
 * bodies that press on scenery and compares the contacts with those of the slice before, which is
 * how a new impact is told from a lasting one.
 */
#include "engine/physics/dynamics.h"

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <utility>

#include "engine/physics/bullet_types.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "engine/time/game_time.h"

namespace engine {
namespace {

/// A step is sliced until no body moves more than its own size in a slice, but no finer than this.
constexpr int kMostSlices = 12;
/// Metres a second. A slower landing does not bounce, so a bouncing ball ends up rolling.
constexpr float kSlowestBounce = 0.8f;

/// Bullet's own pools are sized for thousands of contacts, and take a millisecond to set up.
btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  // A full pool is no limit: Bullet then takes further manifolds and algorithms from the heap.
  info.m_defaultMaxPersistentManifoldPoolSize = 16;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 16;
  return info;
}

// Bullet keeps a manifold for shapes that are merely close. Only an impulse above 0 shows that the
// solver had to push the two apart.
bool IsPressed(const btPersistentManifold& manifold) {
  for (int i = 0; i < manifold.getNumContacts(); ++i) {
    if (manifold.getContactPoint(i).getAppliedImpulse() > 0) return true;
  }
  return false;
}

/// Slows travel and spin alike, so that a rolling body goes on rolling until it stands still.
void Brake(btRigidBody& body, float speedLost) {
  const float speed = body.getLinearVelocity().length();
  // At 10 metres a second, losing 0.5 keeps 0.95 of both. A body no faster than the loss stops,
  // which also avoids dividing by a speed of 0.
  const float kept = speed > speedLost ? 1 - speedLost / speed : 0;
  body.setLinearVelocity(body.getLinearVelocity() * kept);
  body.setAngularVelocity(body.getAngularVelocity() * kept);
}

}  // namespace

/// One collider as Bullet sees it. Scenery has no `source`.
struct Dynamics::Member {
  // The order of the fields matters: `body` comes last because Inertia() reads `source` and
  // `shape`, and Bullet keeps the pointer to the shape. A mass of 0 makes the body static.
  Member(Collider& owner, RigidBody* rigidBody)
      : collider(owner),
        source(rigidBody),
        shape(owner.InWorld()),
        body(source ? source->mass : 0, nullptr, shape.Get(), Inertia()) {
    body.setWorldTransform(PoseOf(collider.InWorld()));
    body.setRestitution(collider.surface.bounciness);
    body.setFriction(collider.surface.friction);
    body.setUserPointer(this);
    // Bullet would otherwise put a slow body to sleep and stop moving it.
    if (source) body.setActivationState(DISABLE_DEACTIVATION);
  }

  btVector3 Inertia() {
    btVector3 inertia{0, 0, 0};
    if (source) shape.Get()->calculateLocalInertia(source->mass, inertia);
    return inertia;
  }

  Collider& collider;
  RigidBody* source;
  BulletShape shape;
  btRigidBody body;
};

struct Dynamics::Simulation {
  Simulation() {
    // The general algorithm cannot tell up from sideways for a small ball on a very large box.
    boxOnSphere.m_swapped = true;
    dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE,
                                           &sphereOnBox);
    dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE,
                                           &boxOnSphere);
    // Bounds are now refreshed for active bodies only. Scenery keeps those it had when it was
    // added, so it has to stand still.
    world.setForceUpdateAllAabbs(false);
    world.getSolverInfo().m_restitutionVelocityThreshold = kSlowestBounce;
  }

  // A deque, because Bullet holds pointers to the bodies and each body points to its Member:
  // growing must not move them. Both deques are declared before `world` so that they outlive it.
  std::deque<Member> bodies;
  std::deque<Member> scenery;
  btSphereBoxCollisionAlgorithm::CreateFunc sphereOnBox;
  btSphereBoxCollisionAlgorithm::CreateFunc boxOnSphere;
  btDefaultCollisionConfiguration configuration{SmallPools()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

Dynamics::Dynamics(std::vector<Collider*> bodies, const std::vector<Collider*>& scenery)
    : bodies_(std::move(bodies)), simulation_(std::make_unique<Simulation>()) {
  for (Collider* collider : scenery) {
    simulation_->world.addRigidBody(&simulation_->scenery.emplace_back(*collider, nullptr).body);
  }
  for (Collider* collider : bodies_) {
    Member& member =
        simulation_->bodies.emplace_back(*collider, collider->Object().Get<RigidBody>());
    // The mask lets a body collide with static scenery alone, so that bodies pass through one
    // another.
    simulation_->world.addRigidBody(&member.body, btBroadphaseProxy::DefaultFilter,
                                    btBroadphaseProxy::StaticFilter);
  }
}

Dynamics::~Dynamics() = default;

std::vector<Dynamics::Impact> Dynamics::Step() {
  int slices = 1;
  // The world steps all bodies together, so the one that needs the most slices decides. A body at
  // rest asks for 0, hence the start at 1.
  for (Member& member : simulation_->bodies) slices = std::max(slices, Load(member));

  const float seconds = kPhysicsStepSeconds / static_cast<float>(slices);
  std::vector<Impact> begun;
  for (int slice = 0; slice < slices; ++slice) {
    // With 0 substeps Bullet advances by exactly `seconds`, and not in fixed ticks of its own.
    simulation_->world.stepSimulation(seconds, 0);
    ApplyContacts(seconds, begun);
  }

  for (const Member& member : simulation_->bodies) Store(member);
  return begun;
}

int Dynamics::Load(Member& member) {
  RigidBody& source = *member.source;
  const Volume volume = member.collider.InWorld();
  member.body.setCenterOfMassTransform(PoseOf(volume));
  member.body.setLinearVelocity(ToBullet(source.velocity));
  member.body.setAngularVelocity(ToBullet(source.spin));
  // The exchange empties the pushes gathered for this step, so that they do not act again in the
  // next.
  member.body.setGravity(
      ToBullet(std::exchange(source.acceleration_, {}) - kUp * RigidBody::kGravity));
  member.body.setDamping(source.drag, 0);

  const float sizesMoved = glm::length(source.velocity) * kPhysicsStepSeconds / volume.Reach();
  // A move of 0.5 metres with a reach of 0.1 takes 5 slices; with 0.04 it is 12.5 sizes and gets
  // 12. Comparing first keeps a huge or NaN quotient out of the cast.
  return sizesMoved < kMostSlices ? static_cast<int>(std::ceil(sizesMoved)) : kMostSlices;
}

// The pose written to the object is that of the shape's centre, which is why the collider must be
// centred on its object.
void Dynamics::Store(const Member& member) {
  SceneObject& object = member.collider.Object();
  object.SetPosition(FromBullet(member.body.getCenterOfMassPosition()));
  object.SetRotation(glm::normalize(FromBullet(member.body.getOrientation())));
  member.source->velocity = FromBullet(member.body.getLinearVelocity());
  member.source->spin = FromBullet(member.body.getAngularVelocity());
}

void Dynamics::ApplyContacts(float seconds, std::vector<Impact>& begun) {
  // The lists outlast a step, so the first slice is compared with the last one of the step before.
  // A body that lifts off for a slice and lands again counts as a new impact, even within one
  // step.
  touchedBefore_.swap(touching_);
  touching_.clear();
  for (int i = 0; i < simulation_->dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *simulation_->dispatcher.getManifoldByIndexInternal(i);
    if (!IsPressed(manifold)) continue;
    auto* mover = static_cast<Member*>(manifold.getBody0()->getUserPointer());
    auto* scenery = static_cast<Member*>(manifold.getBody1()->getUserPointer());
    // Bullet may name the pair in either order. The collision mask ensures that just one of them
    // is scenery.
    if (!mover->source) std::swap(mover, scenery);

    Brake(mover->body, scenery->collider.rollingResistance * seconds);
    const Impact& contact = touching_.emplace_back(Impact{&mover->collider, &scenery->collider});
    if (std::ranges::count(touchedBefore_, contact) == 0) begun.push_back(contact);
  }
}

}  // namespace engine
