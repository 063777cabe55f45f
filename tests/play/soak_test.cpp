#include "soak/soak.h"

#include <gtest/gtest.h>

#include "support/temporary_folder.h"

namespace {

/// A fault is thrown, and names the seed with which the soak program repeats it.
void Soak(std::uint64_t seed, int deliveries) {
  const TemporaryFolder folder;
  soak::Report report =
      soak::Run({.dataFolder = folder.Path(), .seed = seed, .deliveries = deliveries});
  EXPECT_GT(report.counts["minimise in mid-ball"], 0);
  EXPECT_GT(report.counts["resize in mid-ball"], 0);
  EXPECT_GT(report.coinsEarned, 0);
  EXPECT_GT(report.coinsSpent, 0);
}

TEST(Soak, AShortSliceOfRandomPlayFindsNoFault) { Soak(1, 300); }

}  // namespace
