/*
 * Checks the shipped list of map pages and the messages given when such a list is damaged. The
 * good list is read from the asset folder, changed in one respect, turned back into text and
 * handed to ParseMapPages, which must throw a runtime_error that names the fault. Most faults sit
 * on the third page, so the message must also count pages from 1.
 */
#include "content/screens/map_pages.h"

#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/asset_folder.h"

namespace content {
namespace {

using nlohmann::json;
using testing::HasSubstr;

const std::filesystem::path kSprites = platform::AssetFolder() / "sprites";

// Each call reads the file afresh, so a test can damage its copy without touching another's.
json Shipped() { return json::parse(std::ifstream(kSprites / "map/pages.json")); }

TEST(MapPagesTest, EveryShippedPageHasAPictureAmongTheSprites) {
  const std::vector<MapPage> pages = ParseMapPages(Shipped().dump());
  ASSERT_EQ(pages.size(), 10);
  for (const MapPage& page : pages) {
    // The sprite name is a path below the sprite folder without its extension, so the extension is
    // added here.
    EXPECT_TRUE(std::filesystem::is_regular_file(kSprites / (page.sprite + ".svg"))) << page.title;
  }
  EXPECT_EQ(pages[0].stops[2], engine::Vec2(0, -370));
}

TEST(MapPagesTest, ADamagedListIsRefusedWithThePageAtFault) {
  const auto withPage3 = [](const std::string& key, const json& value) {
    json list = Shipped();
    // Index 2 is page 3 in the messages.
    list[2][key] = value;
    return list.dump();
  };
  json shortList = Shipped();
  shortList.erase(9);
  json longList = Shipped();
  longList.push_back(longList[0]);
  json notAPage = Shipped();
  notAPage[2] = "Village Green";
  json untitled = Shipped();
  untitled[2].erase("title");

  const auto stopsEndingIn = [&](const json& last) {
    // Four good stops come first, so only the last one can be at fault.
    return withPage3("stops", json::array({{0, 0}, {1, 1}, {2, 2}, {3, 3}, last}));
  };
  const std::string badStops = "Map page list, page 3: \"stops\" are not 5 [x, y] number pairs";
  const struct {
    const char* damage;
    std::string list;
    std::string complaint;
  } damages[] = {
      {"junk", "junk", "Map page list: [json.exception.parse_error"},
      {"an object", "{}", "Map page list: it is not an array of pages"},
      {"no pages", "[]", "Map page list: it has 0 pages, not 10: one for each 5 levels"},
      {"a page too few", shortList.dump(), "Map page list: it has 9 pages"},
      {"a page too many", longList.dump(), "Map page list: it has 11 pages"},
      {"a text for a page", notAPage.dump(), "Map page list, page 3: it is not an object"},
      {"no title", untitled.dump(), "Map page list, page 3: \"title\" is not a text"},
      {"a number for a picture", withPage3("picture", 7), "page 3: \"picture\" is not a text"},
      {"four stops", withPage3("stops", json::array({{0, 0}, {1, 1}, {2, 2}, {3, 3}})), badStops},
      {"a stop of three", stopsEndingIn({4, 4, 4}), badStops},
      {"a stop of a truth", stopsEndingIn({4, true}), badStops},
      {"a stop of a text", stopsEndingIn({4, "4"}), badStops},
  };
  for (const auto& row : damages) {
    // The complaint need only be part of the message, so a row may give just its beginning.
    EXPECT_THAT([&] { ParseMapPages(row.list); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr(row.complaint)))
        << row.damage;
  }
}

}  // namespace
}  // namespace content
