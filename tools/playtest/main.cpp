#include <iostream>

#include "app/command_line.h"
#include "playtest/commands.h"

namespace {

bool IsBlank(const std::string& line) {
  return line.find_first_not_of(" \t\r") == std::string::npos;
}

int Serve(const playtest::Options& options) {
  bool allWell = true;
  {
    playtest::Driver driver(options);
    for (std::string line; std::getline(std::cin, line);) {
      if (IsBlank(line)) continue;
      const playtest::Json answer = playtest::RunCommand(driver, line);
      allWell = allWell && answer["ok"].get<bool>();
      std::cout << playtest::ToLine(answer) << '\n' << std::flush;
    }
  }
  return allWell && engine::World::FailedCallbacks() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
  playtest::Options options;
  app::LaunchOptions launch{.windowSize = options.windowSize};
  std::string traceFile;

  CLI::App commandLine("Plays Pavonix Cricket without a window, by commands on standard input.",
                       "playtest");
  app::AddLaunchOptions(commandLine, launch);
  commandLine.get_option("--data-dir")->required();
  commandLine.add_option("--seed", options.seed, "The same seed and commands give the same run");
  commandLine.add_option("--trace", traceFile, "Write every bus event and log line here")
      ->type_name("FILE");
  commandLine.add_flag("--skip-tutorial", options.skipTutorial, "Begin at the career map");

  return app::ParseAndRun(commandLine, argc, argv, [&] {
    options.dataFolder = launch.dataFolder;
    options.windowSize = launch.windowSize;
    options.offline = launch.offline;
    options.game = launch.game;
    options.traceFile = traceFile;
    return Serve(options);
  });
}
