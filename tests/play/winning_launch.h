#pragma once

#include <filesystem>

#include "kill_game/game_process.h"

/// A launch of the real game's program, with its data, trace and standard error in `folder`, and
/// with a seed with which the expert wins level 1.
inline kill_game::Launch WinningLaunchIn(const std::filesystem::path& folder) {
  return {.program = PLAYTEST_PROGRAM,
          .dataFolder = folder / "data",
          .seed = 2,
          .traceFile = folder / "trace.jsonl",
          .errorFile = folder / "stderr.txt"};
}
