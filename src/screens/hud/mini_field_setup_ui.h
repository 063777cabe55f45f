#pragma once

#include <array>

#include "core/bus_component.h"
#include "engine/ui/ui_rect.h"
#include "match/fielding/field_position_data.h"

namespace Corvane::P2 {

/// The HUD's field map: a dot on each of the level's six fielding spots.
class MiniFieldSetupUi final : public BusComponent {
 public:
  /// The anchored position of a dot, by fielding spot. The batsman is at the top of the map.
  static constexpr std::array<engine::Vec2, FieldPositionData::kSpots> uiPositions{{
      {-20, 53},
      {20, 53},
      {-40, 25},
      {40, 25},
      {-34, -2},
      {34, -2},
      {-98, 12},
      {98, 12},
      {-83, -23},
      {83, -23},
      {-42, -48},
      {42, -48},
  }};

  std::array<engine::Ref<engine::UiRect>, 6> fielders;

  MiniFieldSetupUi();

 private:
  void OnCreate() override;

  void Callback_Innings_Start() { UpdateMiniFieldSetup(); }
  void Callback_Both_Ready_Delivery() { UpdateMiniFieldSetup(); }
  void UpdateMiniFieldSetup();

  const FieldPositionData::Mask* currentFieldPositions = nullptr;
};

}  // namespace Corvane::P2
