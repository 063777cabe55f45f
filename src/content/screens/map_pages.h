#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "progress/global_variables.h"

namespace content {

/// One illustrated page of the career map.
struct MapPage {
  /// Larger than the canvas of any window from 4:3 to 21:9, which sees the middle of it.
  static constexpr engine::Vec2 kSize{2560, 1440};

  std::string title;
  std::string sprite;
  /// Where the road passes under each level's icon, from the middle of the page.
  std::array<engine::Vec2, Corvane::GlobalVariables::LevelsPerMapPage> stops;
};

/// In the order of the levels. Read once from the list that tools/map_art writes with the pictures.
const std::vector<MapPage>& MapPages();

}  // namespace content
