#pragma once

#include <memory>
#include <vector>

namespace engine {

class Collider;

/// Bullet's simulation of some dynamic bodies among scenery. It is made afresh whenever either set
/// changes, so that no flight depends on the flights before it.
class Dynamics {
 public:
  struct Impact {
    Collider* body;
    Collider* scenery;

    bool operator==(const Impact&) const = default;
  };

  /// The colliders must outlive it, and each of `bodies` must have a RigidBody on its object.
  Dynamics(std::vector<Collider*> bodies, const std::vector<Collider*>& scenery);
  ~Dynamics();

  const std::vector<Collider*>& Bodies() const { return bodies_; }

  /// Moves the bodies' objects on by one physics step. Answers the contacts that began in it.
  std::vector<Impact> Step();

 private:
  struct Member;
  struct Simulation;

  /// Answers the number of slices that the step needs for this body.
  static int Load(Member& member);
  static void Store(const Member& member);
  void ApplyContacts(float seconds, std::vector<Impact>& begun);

  std::vector<Collider*> bodies_;
  std::unique_ptr<Simulation> simulation_;
  std::vector<Impact> touching_;
  std::vector<Impact> touchedBefore_;
};

}  // namespace engine
