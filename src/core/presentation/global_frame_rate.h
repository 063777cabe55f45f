#pragma once

#include "engine/scene/world.h"

namespace Corvane::P2 {

/// Asks the window for 60 pictures a second.
class GlobalFrameRate final : public engine::Component {
  void OnFirstFrame() override { engine::World::Current().targetFrameRate = 60; }
};

}  // namespace Corvane::P2
