#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace soak {

struct Options {
  /// Must be empty.
  std::filesystem::path dataFolder;
  /// The same seed gives the same run, and so the same fault.
  std::uint64_t seed = 1;
  int deliveries = 0;
  /// The trace of the latest launch is written here, if it is given.
  std::filesystem::path traceFile;
};

/// What a run went through.
struct Report {
  int deliveries = 0;
  double gameSeconds = 0;
  /// From the bat to the outcome.
  double longestChaseSeconds = 0;
  int coinsEarned = 0;
  int coinsSpent = 0;
  /// How often each thing was done, such as "pause" or "press OnClickPlay".
  std::map<std::string, int> counts;
};

/// Plays the game badly and for long: every simulated player on levels picked at random, with
/// either way of batting, while the window is minimised and resized, the clock is moved and the
/// game is quit at any moment. Between matches it wanders through the menus.
///
/// Throws std::runtime_error at the first thrown callback, logged error or stall, at a ball that
/// strays from its course (DeliveryAudit) and at a coin that is not accounted for (CoinLedger).
Report Run(const Options& options);

}  // namespace soak
