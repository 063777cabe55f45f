#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/system.h"

namespace engine {

class Dynamics;

struct RayHit {
  /// The object of the collider that was met.
  SceneObject* object = nullptr;
  Vec3 point;
  float distance = 0;
};

/// Moves the dynamic bodies and reports contacts, once every physics step. While no visitor runs it
/// does nothing.
///
/// Triggers are swept: whatever moved a trigger or a visitor since the last step, an animation
/// included, both are taken to have moved evenly from there to here, and they meet if they touched
/// on the way. A collider that has just started to run has no earlier place to come from.
class Physics final : public System {
 public:
  static constexpr std::uint32_t kAllLayers = ~0u;

  Physics();
  ~Physics() override;

  /// The nearest running collider, trigger or not, that the ray enters within `range` metres and
  /// whose object's layer is in `layerMask`. `direction` need not be a unit vector.
  static std::optional<RayHit> CastRay(Vec3 origin, Vec3 direction, float range,
                                       std::uint32_t layerMask = kAllLayers);

  /// Says that the colliders in and under `object` jump to where the next step finds them, and
  /// meet nothing on the way. Not needed for an object that is hidden while it moves, nor for a
  /// dynamic body.
  static void MarkAsPlaced(const SceneObject& object);

  void OnPhysicsStep() override;

 private:
  friend class Collider;

  /// A visitor and the trigger that it touches.
  using Pair = std::pair<Collider*, Collider*>;
  struct Touch {
    Pair pair;
    /// When in the step, 0 to 1.
    float share;
    bool isEntry;
  };

  static Physics& Current();
  void Enter(Collider& collider);
  void Leave(Collider& collider);

  void MoveBodies();
  void Follow(Collider& collider) const;
  void FindTouches();
  void Report(const Touch& touch) const;

  // Each in the order in which its colliders started.
  std::vector<Collider*> triggers_;
  std::vector<Collider*> visitors_;
  std::vector<Collider*> scenery_;

  /// Exists while some body is dynamic.
  std::unique_ptr<Dynamics> dynamics_;
  std::vector<Collider*> dynamic_;
  std::vector<Pair> inside_;
  std::vector<Touch> touches_;
  std::int64_t step_ = 0;
};

}  // namespace engine
