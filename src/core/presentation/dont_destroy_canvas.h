#pragma once

#include "core/sole_instance.h"

namespace Corvane {

/// Keeps the first canvas that carries it for the whole run, and destroys any later one.
class DontDestroyCanvas final : public engine::Component {
 public:
  static inline engine::Ref<DontDestroyCanvas> instance;

 private:
  void OnCreate() override { BecomeSoleInstance(instance, *this); }
};

}  // namespace Corvane
