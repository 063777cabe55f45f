#include "platform/gl/vector_sprite.h"

#include <gtest/gtest.h>

#include <fstream>

#include "playtest/temporary_folder.h"

namespace {

TEST(VectorSprite, ALargeDrawingHasNoSeamsWhereItsBandsMeet) {
  const playtest::TemporaryFolder folder;
  const auto file = folder.Path() / "wedge.svg";
  std::ofstream(file) << R"(<svg viewBox="10 20 30 70"><path d="M10 20V90H40Z" fill="red"/></svg>)";

  constexpr int kSide = 1201;
  const engine::Image image = platform::VectorSprite(file).Rasterise({kSide, kSide});
  for (int y = 0; y < kSide; ++y) {
    float covered = 0;
    for (int x = 0; x < kSide; ++x) covered += image.rgba[4 * (y * kSide + x) + 3] / 255.0f;
    // The rasteriser steps along an edge in fixed point, and drifts a little.
    ASSERT_NEAR(covered, y, 2) << "row " << y;
  }
}

}  // namespace
