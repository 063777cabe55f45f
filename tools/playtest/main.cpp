#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <iostream>

#include "app/command_line.h"
#include "playtest/commands.h"

namespace {

std::atomic<bool> quitRequested = false;

/// As the window does at SIGTERM or SIGINT, the game quits as it would at the end of its input. The
/// input is ended here too, so that the command loop cannot go on to wait for another line.
extern "C" void RequestQuit(int /*signal*/) {
  quitRequested = true;
  const int nothing = open("/dev/null", O_RDONLY);
  dup2(nothing, STDIN_FILENO);
  close(nothing);
}

void QuitOnTermination() {
  struct sigaction action {};
  action.sa_handler = RequestQuit;
  sigemptyset(&action.sa_mask);
  for (const int signal : {SIGTERM, SIGINT}) sigaction(signal, &action, nullptr);
}

bool IsBlank(const std::string& line) {
  return line.find_first_not_of(" \t\r") == std::string::npos;
}

int Serve(const playtest::Options& options) {
  bool allWell = true;
  {
    playtest::Driver driver(options);
    try {
      for (std::string line; !quitRequested && std::getline(std::cin, line);) {
        if (IsBlank(line)) continue;
        const playtest::Json answer = playtest::RunCommand(driver, line);
        allWell = allWell && answer["ok"].get<bool>();
        std::cout << playtest::ToLine(answer) << '\n' << std::flush;
      }
    } catch (const playtest::QuitRequested&) {
      // The command at work goes unanswered.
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
    options.quitRequested = &quitRequested;
    QuitOnTermination();
    return Serve(options);
  });
}
