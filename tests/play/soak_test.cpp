#include "soak/soak.h"

#include <gtest/gtest.h>

#include "playtest/temporary_folder.h"

namespace {

// A fault is thrown. The soak program repeats it from the same seed, and can write its trace.
TEST(Soak, AShortSliceOfRandomPlayFindsNoFault) {
  const playtest::TemporaryFolder folder;
  soak::Report report = soak::Run({.dataFolder = folder.Path(), .seed = 1, .deliveries = 300});
  EXPECT_GT(report.counts["minimise in mid-ball"], 0);
  EXPECT_GT(report.counts["resize in mid-ball"], 0);
  EXPECT_GT(report.coinsEarned, 0);
  EXPECT_GT(report.coinsSpent, 0);
}

}  // namespace
