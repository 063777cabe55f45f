#pragma once

#include "engine/graphics/world_text.h"

namespace Corvane {

/// Writes the chase in the WorldText of its object as the match opens, and then hides that object.
class SightScreenController : public engine::Component {
 public:
  void DisableSightScreenText();

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  void UpdateSightScreenText();

  engine::Ref<engine::WorldText> text;
};

}  // namespace Corvane
