#include "content/screens/map_pages.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/device/folders.h"
#include "engine/scene/world.h"

namespace content {

namespace {

std::vector<MapPage> ReadPages() {
  std::ifstream file(engine::Device<engine::Folders>().assets / "sprites/map/pages.json");
  std::vector<MapPage> pages;
  for (const nlohmann::json& entry : nlohmann::json::parse(file)) {
    MapPage& page = pages.emplace_back();
    page.title = entry.at("title");
    page.sprite = "map/" + entry.at("picture").get<std::string>();
    for (std::size_t i = 0; i < page.stops.size(); ++i) {
      const auto [x, y] = entry.at("stops").at(i).get<std::array<float, 2>>();
      page.stops[i] = {x, y};
    }
  }
  return pages;
}

}  // namespace

const std::vector<MapPage>& MapPages() {
  static const std::vector<MapPage> pages = ReadPages();
  return pages;
}

}  // namespace content
