/*
 * Plays the rounds of kill_game::Run from the command line and prints their totals. The options
 * start with defaults, take what the command line gives, and go to Run by way of the callback of
 * ParseAndRun. A fault in a round leaves Run as an exception, so the report is printed after a run
 * without one.
 */
#include <fmt/core.h>

#include <filesystem>
#include <stdexcept>

#include "app/command_line.h"
#include "kill_game/kill_game.h"

namespace {

void Print(const kill_game::Report& report) {
  fmt::print("{} kills in {} rounds of two matches, {} launches and {} wins, without a fault\n",
             report.kills, report.rounds, report.launches, report.wins);
  fmt::print("{} kills on a result screen, in {:.0f} s\n", report.killsOnResultScreen,
             report.wallSeconds);
  // The map is ordered by name, so the parts come alphabetically and not in the order of the flow.
  // A part without kills has no line.
  for (const auto& [part, count] : report.killsIn) fmt::print("{:8}  {}\n", count, part);
}

}  // namespace

int main(int argc, char** argv) {
  // By default the game is the playtest beside this program, wherever it is started from. The
  // defaults must be set before the options are added, for capture_default_str takes the values as
  // they stand then.
  kill_game::Options options{
      .program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "playtest",
      .rounds = 100,
      .kills = 3};
  CLI::App commandLine(
      "Kills Pavonix Cricket at random through two matches, and checks that no kill takes a win's "
      "coins or stars.",
      "kill_game");
  commandLine.add_option("--data-dir", options.dataFolder, "An empty folder to play the rounds in")
      ->required()
      ->check(CLI::ExistingDirectory);
  commandLine.add_option("--rounds", options.rounds, "How many times to play the two matches")
      ->capture_default_str();
  commandLine.add_option("--kills", options.kills, "How many kills in each round")
      ->capture_default_str();
  commandLine.add_option("--seed", options.seed, "The same seed gives the same plan of kills")
      ->capture_default_str();
  commandLine.add_option("--playtest", options.program, "The game to kill")
      ->capture_default_str()
      ->check(CLI::ExistingFile);

  return app::ParseAndRun(commandLine, argc, argv, [&] {
    // Looked at before Run, which makes its round folders in there; a second run therefore needs
    // another folder, or an emptied one.
    if (!std::filesystem::is_empty(options.dataFolder)) {
      throw std::runtime_error(options.dataFolder.string() + " is not empty");
    }
    Print(kill_game::Run(options));
    return EXIT_SUCCESS;
  });
}
