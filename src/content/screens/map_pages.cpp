#include "content/screens/map_pages.h"

#include <nlohmann/json.hpp>

#include "content/read_asset.h"

namespace content {

namespace {

std::vector<MapPage> ReadPages() {
  std::vector<MapPage> pages;
  for (const nlohmann::json& entry : nlohmann::json::parse(ReadAsset("sprites/map/pages.json"))) {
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
