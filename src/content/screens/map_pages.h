#pragma once

#include <array>
#include <string>
#include <string_view>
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

/// Reads the text of assets/sprites/map/pages.json. Throws `std::runtime_error`, naming the page,
/// unless it is an array of one page for each five levels, each with a text "title" and "picture"
/// and five [x, y] number pairs in "stops".
std::vector<MapPage> ParseMapPages(std::string_view text);

/// In the order of the levels. Read once from the list that tools/map_art writes with the pictures;
/// a damaged list throws as `ParseMapPages` does.
const std::vector<MapPage>& MapPages();

}  // namespace content
