#pragma once

#include <vector>

#include "engine/scene/system.h"
#include "engine/scene/world.h"

namespace engine {

/// The running components of one kind, in the order in which they started. They enter in
/// BeforeEnable and leave in AfterDisable. Walk a copy if the walk can start or stop one.
template <class T>
class ActiveSet final : public System {
 public:
  static void Enter(T& member) { Members().push_back(&member); }
  static void Leave(T& member) { std::erase(Members(), &member); }
  static const std::vector<T*>& All() { return Members(); }

 private:
  static std::vector<T*>& Members() { return World::Current().Use<ActiveSet>().members_; }

  std::vector<T*> members_;
};

}  // namespace engine
