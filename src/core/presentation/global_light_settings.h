#pragma once

#include "engine/scene/component.h"

namespace Corvane::P2 {

/// Sets the game's flat ambient light and its shadow quality, whatever they were before.
class GlobalLightSettings final : public engine::Component {
  void OnFirstFrame() override;

  static void SetSceneLightingSettings();
  static void SetShadowQualitySettings();
};

}  // namespace Corvane::P2
