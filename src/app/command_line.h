#pragma once

#include <CLI/CLI.hpp>
#include <functional>

#include "app/launch_options.h"

namespace app {

/// Declares the options that the game and playtest share; parsing fills in `options`.
void AddLaunchOptions(CLI::App& commandLine, LaunchOptions& options);

/// Parses, then gives the exit status of `run`. Help and the version are printed instead; a bad
/// option, or an exception from `run`, becomes one line on the terminal and a non-zero status.
int ParseAndRun(CLI::App& commandLine, int argc, char** argv, const std::function<int()>& run);

}  // namespace app
