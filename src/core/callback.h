#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>

#include "core/payload.h"

namespace Corvane::EventSystem {

/// A bus handler: a method bound to an object. The method takes the payload or nothing. Two
/// handlers are equal when they bind the same method to the same object.
class Callback {
 public:
  template <class Target, class Method>
  Callback(Target* target, Method method) : target_(target) {
    static_assert(sizeof method <= sizeof method_);
    std::memcpy(method_.data(), &method, sizeof method);
    call_ = [target, method]([[maybe_unused]] const Payload& arg) {
      if constexpr (std::is_invocable_v<Method, Target*, const Payload&>) {
        (target->*method)(arg);
      } else {
        (target->*method)();
      }
    };
  }

  void operator()(const Payload& arg) const { call_(arg); }

  bool operator==(const Callback& other) const {
    return target_ == other.target_ && method_ == other.method_;
  }

 private:
  const void* target_;
  std::array<char, 2 * sizeof(void*)> method_{};
  std::function<void(const Payload&)> call_;
};

}  // namespace Corvane::EventSystem
