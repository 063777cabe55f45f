/*
 * Checks that SVG sprites are rasterised evenly, that the shipped ones draw without a log line,
 * and that a damaged file is reported a single time. LogLines gathers the log while it lives, and
 * damaged files are written to a temporary folder.
 */
#include "platform/gl/vector_sprite.h"

#include <gmock/gmock.h>

#include <fstream>
#include <optional>

#include "engine/device/log.h"
#include "platform/asset_folder.h"
#include "playtest/temporary_folder.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Every line logged while it lives.
class LogLines {
 public:
  LogLines() {
    // The sink holds a pointer to this object, which is why it cannot be copied and why the
    // destructor has to remove the sink. There is one sink for the whole log, so two of these must
    // not live at once.
    engine::Log::SetSink(
        [this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  }
  LogLines(const LogLines&) = delete;
  LogLines& operator=(const LogLines&) = delete;
  ~LogLines() { engine::Log::SetSink({}); }

  std::vector<std::string> lines;
};

TEST(VectorSprite, ALargeDrawingHasNoSeamsWhereItsBandsMeet) {
  const playtest::TemporaryFolder folder;
  const auto file = folder.Path() / "wedge.svg";
  // The triangle widens from nothing at the top to the full width at the bottom. Stretched to a
  // square, row y is therefore covered for about y pixels, and a gap or a doubled row between
  // bands would show as a jump.
  std::ofstream(file) << R"(<svg viewBox="10 20 30 70"><path d="M10 20V90H40Z" fill="red"/></svg>)";

  constexpr int kSide = 1201;
  const engine::Image image = platform::VectorSprite(file).Rasterise({kSide, kSide});
  for (int y = 0; y < kSide; ++y) {
    float covered = 0;
    // Adds up alpha as fractions, so a half-covered pixel on the slanted edge counts as 0.5.
    for (int x = 0; x < kSide; ++x) covered += image.rgba[4 * (y * kSide + x) + 3] / 255.0f;
    // The rasteriser steps along an edge in fixed point, and drifts a little.
    ASSERT_NEAR(covered, y, 2) << "row " << y;
  }
}

TEST(VectorSprite, EveryShippedSpriteDrawsWithoutComplaint) {
  const LogLines log;
  int sprites = 0;
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(platform::AssetFolder() / "sprites")) {
    if (entry.path().extension() != ".svg") continue;
    platform::VectorSprite(entry.path()).Rasterise({40, 40});
    ++sprites;
  }
  // Keeps the test from passing on an empty or misplaced folder, where nothing would be drawn or
  // logged.
  EXPECT_GT(sprites, 50);
  EXPECT_THAT(log.lines, ElementsAre());
}

TEST(VectorSprite, ADamagedFileIsLoggedOnceByName) {
  const std::string head = R"(<svg viewBox="0 0 10 10">)";
  const std::string drawing = head + R"(<rect width="10" height="5"/><circle r="3"/></svg>)";
  const struct {
    const char* damage;
    std::optional<std::string> contents;
    const char* complaint;
  } damages[] = {
      {"missing", std::nullopt, "it cannot be opened"},
      {"empty", "", "it has no <svg> tag with a view box"},
      {"junk", "\x89PNG\r\n", "it has no <svg> tag with a view box"},
      {"no view box", R"(<svg width="10" height="10"><rect width="5" height="5"/></svg>)",
       "it has no <svg> tag with a view box"},
      {"cut short", drawing.substr(0, drawing.size() / 2), "it is cut short"},
      {"a broken body", head + R"(<<< &&& <path d="no path"/></svg>)",
       "nothing in it can be drawn"},
      {"nothing inside", head + "</svg>", "nothing in it can be drawn"},
  };
  const playtest::TemporaryFolder folder;
  for (const auto& [damage, contents, complaint] : damages) {
    const auto file = folder.Path() / (std::string(damage) + ".svg");
    // No contents means that the file is never made, which differs from the empty string that
    // makes an empty file.
    if (contents) std::ofstream(file) << *contents;
    const LogLines log;
    const platform::VectorSprite sprite(file);
    // Repeated, new and large sizes all ask the same sprite to draw, and still the log must hold
    // exactly one line, with the file's path and the reason.
    for (const glm::ivec2& pixels : {glm::ivec2{8, 8}, {64, 64}, {64, 64}, {1200, 600}}) {
      sprite.Rasterise(pixels);
    }
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr(file.string() + ": " + complaint))) << damage;
  }
}

}  // namespace
