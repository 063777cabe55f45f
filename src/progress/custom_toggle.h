#pragma once

#include <string>

#include "engine/device/preferences.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"

namespace Corvane {

/// Makes a toggle show a preference each time it is enabled. It stores nothing itself.
class CustomToggle final : public engine::Component {
 public:
  engine::Ref<engine::Toggle> toggle;
  /// Of an integer. Only a stored 1 is on.
  std::string key;
  /// Without it the toggle is left as it is.
  bool savingToPlayerPrefs = false;

 private:
  void OnEnable() override {
    if (savingToPlayerPrefs) toggle->SetOn(engine::Device<engine::Preferences>().Int(key) == 1);
  }
};

}  // namespace Corvane
