#pragma once

#include "engine/scene/component.h"

namespace Corvane {

/// Sees that what the storage could not write, for want of room or leave, reaches the disk once it
/// can: it tries again every few seconds of play, and once more as the game quits.
class OwedWrites final : public engine::Component {
 public:
  static constexpr float kRetrySeconds = 3;

 private:
  void OnEnable() override;
  void OnApplicationQuit() override;
};

}  // namespace Corvane
