#pragma once

#include "core/bus_component.h"
#include "engine/graphics/world_text.h"
#include "engine/scene/scene_object.h"

namespace Corvane {

/// Greets the player in the WorldText of its object during stage 1, and then hides that object.
class TutorialSightScreenController final : public BusComponent {
 public:
  TutorialSightScreenController();

 private:
  void OnCreate() override { text = Object().Get<engine::WorldText>(); }
  void TutorialStageStart_X(const Payload& stageMap);
  void StartStage1() { text->text = "Get Ready\nChamp"; }
  void StartStage2() { Object().Hide(); }

  engine::Ref<engine::WorldText> text;
};

}  // namespace Corvane
