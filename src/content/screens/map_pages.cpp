#include "content/screens/map_pages.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "content/read_asset.h"

namespace content {

using Corvane::GlobalVariables;
using nlohmann::json;

namespace {

constexpr std::size_t kPageCount =
    GlobalVariables::TotalLevelsInGame / GlobalVariables::LevelsPerMapPage;

void Require(bool holds, const char* complaint) {
  if (!holds) throw std::runtime_error(complaint);
}

std::string TextOf(const json& page, const char* key) {
  const auto found = page.find(key);
  if (found == page.end() || !found->is_string()) {
    throw std::runtime_error(fmt::format("\"{}\" is not a text", key));
  }
  return found->get<std::string>();
}

bool IsPoint(const json& pair) {
  return pair.is_array() && pair.size() == 2 && pair[0].is_number() && pair[1].is_number();
}

MapPage ReadPage(const json& entry) {
  Require(entry.is_object(), "it is not an object");
  MapPage page{.title = TextOf(entry, "title"), .sprite = "map/" + TextOf(entry, "picture")};
  const auto stops = entry.find("stops");
  if (stops == entry.end() || !stops->is_array() || stops->size() != page.stops.size() ||
      !std::ranges::all_of(*stops, IsPoint)) {
    throw std::runtime_error(
        fmt::format("\"stops\" are not {} [x, y] number pairs", page.stops.size()));
  }
  for (std::size_t i = 0; i < page.stops.size(); ++i) {
    page.stops[i] = {(*stops)[i][0].get<float>(), (*stops)[i][1].get<float>()};
  }
  return page;
}

}  // namespace

std::vector<MapPage> ParseMapPages(std::string_view text) {
  json list;
  try {
    list = json::parse(text);
    Require(list.is_array(), "it is not an array of pages");
    if (list.size() != kPageCount) {
      throw std::runtime_error(fmt::format("it has {} pages, not {}: one for each {} levels",
                                           list.size(), kPageCount,
                                           GlobalVariables::LevelsPerMapPage));
    }
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("Map page list: {}", error.what()));
  }
  std::vector<MapPage> pages;
  for (const json& entry : list) {
    try {
      pages.push_back(ReadPage(entry));
    } catch (const std::exception& error) {
      throw std::runtime_error(
          fmt::format("Map page list, page {}: {}", pages.size() + 1, error.what()));
    }
  }
  return pages;
}

const std::vector<MapPage>& MapPages() {
  static const std::vector<MapPage> pages = ParseMapPages(ReadAsset("sprites/map/pages.json"));
  return pages;
}

}  // namespace content
