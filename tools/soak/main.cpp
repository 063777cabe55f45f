/*
 * Reads the options of a soak run, refuses a folder that already holds something, runs the soak
 * and prints what it went through. The report is printed only if Run returns, since a fault leaves
 * it as an exception.
 */
#include <fmt/core.h>

#include <filesystem>
#include <stdexcept>

#include "app/command_line.h"
#include "soak/soak.h"

namespace {

void Print(const soak::Report& report) {
  fmt::print("{} deliveries in {:.1f} hours of play, without a fault\n", report.deliveries,
             report.gameSeconds / 3600);
  fmt::print("longest from bat to outcome: {:.1f} s\n", report.longestChaseSeconds);
  fmt::print("coins: {} earned, {} spent\n", report.coinsEarned, report.coinsSpent);
  for (const auto& [what, count] : report.counts) fmt::print("{:8}  {}\n", count, what);
}

}  // namespace

int main(int argc, char** argv) {
  // Set before the options are declared, so that capture_default_str shows 100000 in the help.
  soak::Options options{.deliveries = 100'000};
  CLI::App commandLine("Plays Pavonix Cricket at random, and stops at the first fault.", "soak");
  commandLine.add_option("--data-dir", options.dataFolder, "An empty folder to play in")
      ->required()
      ->check(CLI::ExistingDirectory);
  commandLine.add_option("--deliveries", options.deliveries, "How many balls to play")
      ->capture_default_str();
  commandLine.add_option("--seed", options.seed, "The same seed gives the same run")
      ->capture_default_str();
  commandLine.add_option("--trace", options.traceFile, "Write the latest launch's trace here");

  return app::ParseAndRun(commandLine, argc, argv, [&] {
    // ExistingDirectory proves only that the folder is there. Old progress in it would upset the
    // ledger, which counts from the starting balance.
    if (!std::filesystem::is_empty(options.dataFolder)) {
      throw std::runtime_error(options.dataFolder.string() + " is not empty");
    }
    Print(soak::Run(options));
    return EXIT_SUCCESS;
  });
}
