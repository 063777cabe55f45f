#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace kill_game {

struct Options {
  /// Must be empty. Each round plays in a folder of its own in it, which is kept, with the trace
  /// and the standard error of each launch.
  std::filesystem::path dataFolder;
  /// The playtest program.
  std::filesystem::path program;
  /// The same seed gives the same games and the same plan of kills. Where a kill lands still varies
  /// a little with the speed of the machine.
  std::uint64_t seed = 1;
  int rounds = 0;
  /// In each round.
  int kills = 0;
};

/// What a run went through.
struct Report {
  int rounds = 0;
  int launches = 0;
  int wins = 0;
  int kills = 0;
  /// While a result screen was up, Continue included.
  int killsOnResultScreen = 0;
  /// By the part of the flow that they cut short, such as "bat", "after the winning ball" or
  /// "result screen".
  std::map<std::string, int> killsIn;
  double wallSeconds = 0;
};

/// Kills the real game at random moments, and holds every launch to what the one before showed.
///
/// A round plays levels 1 and 2 in a fresh data folder with the expert, and continues from each
/// result screen once its stars have flown in. The game is killed with SIGKILL up to `kills` times
/// in a round: in a part of the flow picked at random, such as the batting or the result screen, at
/// a random moment of the time that the part takes on average. The time after the winning ball,
/// from the announcement of the win to the result screen, is found in the trace as the game writes
/// it. That time and the result screen are picked twice as often as any other part. Then the game
/// is launched again on the same folder, with a new seed, and the round goes on from the match that
/// was cut short. Round 0 has no kill; it measures the parts. A kill that would come after the game
/// has quit, or after a winning ball that never comes, is not made.
///
/// Throws std::runtime_error, naming the seed and the round, when a launch after a kill shows fewer
/// coins or stars than the last result screen showed, or more coins than one win can have added,
/// or when its save holds the stars of a win without that win's coins (ShownProgress); when the map
/// shows other coins than the save holds; when a save is moved aside as unreadable, or cannot be
/// read; when a launch logs an error or writes to its standard error; and at any failure of the
/// game.
Report Run(const Options& options);

}  // namespace kill_game
