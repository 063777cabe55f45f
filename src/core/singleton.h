#pragma once

#include <mutex>
#include <typeinfo>

#include "core/bus_component.h"
#include "engine/scene/run_reset.h"
#include "engine/scene/world.h"

namespace SingletonLog {

void AlreadyQuitting(const std::type_info& type);
/// `first` is null when `count` is 0.
void LookedUp(const engine::Component* first, std::size_t count);

}  // namespace SingletonLog

/// The base of a component that exists once among the loaded scenes. It never creates one.
template <class T>
class Singleton : public BusComponent {
 public:
  /// The one active T, or none. It is remembered, and looked up again once it has been destroyed,
  /// unless that was because the application is quitting.
  static engine::Ref<T> Instance() {
    static const engine::RunReset reset{[] { applicationIsQuitting = false; }};
    if (applicationIsQuitting && engine::World::Current().IsQuitting()) {
      SingletonLog::AlreadyQuitting(typeid(T));
      return {};
    }
    const std::scoped_lock lock(_lock);
    if (!_instance) {
      const auto found = engine::World::Current().FindAll<T>();
      _instance = found.empty() ? nullptr : found.front();
      SingletonLog::LookedUp(_instance.Get(), found.size());
    }
    return _instance;
  }

 protected:
  Singleton() = default;

  void AfterDestroy() override {
    BusComponent::AfterDestroy();
    applicationIsQuitting = engine::World::Current().IsQuitting();
  }

 private:
  static inline engine::Ref<T> _instance;
  static inline bool applicationIsQuitting = false;
  static inline std::mutex _lock;
};
