#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>

namespace engine {

/// What a Ref can point at: scene objects and components.
class Referable {
 public:
  Referable() = default;
  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;
  virtual ~Referable() { MarkDestroyed(); }

  /// False once destroyed, although the memory stays valid until the frame ends.
  bool IsAlive() const { return *alive_; }

 protected:
  void MarkDestroyed() { *alive_ = false; }

 private:
  template <class T>
  friend class Ref;

  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// A reference that does not own its target, and reads as none once the target is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& target) : Ref(&target) {}
  Ref(T* target)
      : target_(target), alive_(target ? static_cast<const Referable*>(target)->alive_ : nullptr) {}
  template <class Derived>
  requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other)
      : target_(other.Get()), alive_(other.alive_) {}

  /// The target, or null.
  T* Get() const { return alive_ && *alive_ ? target_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }

  /// Tells a reference whose target is gone from one that was never set.
  bool WasDestroyed() const { return alive_ && !*alive_; }

  /// Using a reference to nothing throws, which ends the running callback and nothing else.
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (T* target = Get()) return *target;
    throw std::logic_error(WasDestroyed() ? "used a destroyed object" : "used an unset reference");
  }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }

 private:
  template <class Other>
  friend class Ref;

  T* target_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

}  // namespace engine
