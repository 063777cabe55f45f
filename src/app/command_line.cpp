/*
 * Turns the command line into LaunchOptions and the outcome of a run into an exit status.
 * AddLaunchOptions registers callbacks that write into the caller's options while ParseAndRun
 * parses, so that object has to outlive the parse. The helpers for the window size and the batting
 * model throw CLI::ValidationError on bad text, which ParseAndRun reports in one line.
 */
#include "app/command_line.h"

#include <cstdio>
#include <sstream>
#include <string>

#include "platform/sdl/window.h"

namespace app {
namespace {

constexpr glm::ivec2 kSmallestWindow = platform::Window::kSmallest;
constexpr glm::ivec2 kLargestWindow{8192, 8192};
constexpr int kBadUsage = 2;

glm::ivec2 ParseWindowSize(const std::string& text) {
  std::istringstream fields(text);
  glm::ivec2 size;
  char separator = 0;
  fields >> size.x >> separator >> size.y;
  // Reading the height up to the end of the text sets eof, so "1280x720" passes while "1280x720px"
  // leaves letters behind and is refused. The range comes last, when both numbers are known to
  // have been read.
  if (fields.fail() || !fields.eof() || separator != 'x' ||
      size != glm::clamp(size, kSmallestWindow, kLargestWindow)) {
    // The limits are spelled out in this text, so it has to change together with the two
    // constants.
    throw CLI::ValidationError("--window", text + " is not a size from 320x200 to 8192x8192");
  }
  return size;
}

content::BattingModel ParseBatting(const std::string& text) {
  if (text == "swing") return content::BattingModel::Swing;
  if (text == "tap") return content::BattingModel::Tap;
  throw CLI::ValidationError("--batting", text + " is neither swing nor tap");
}

}  // namespace

void AddLaunchOptions(CLI::App& commandLine, LaunchOptions& options) {
  commandLine
      .add_option_function<std::string>(
          "--data-dir",
          [&](const std::string& text) {
            // Refused here because Play takes an empty folder to mean that none was given, and
            // would quietly use the default one.
            if (text.empty()) {
              throw CLI::ValidationError("--data-dir", "the name of the folder is empty");
            }
            options.dataFolder = text;
          },
          "Where progress, settings and the log are kept")
      ->type_name("DIR");
  commandLine
      .add_option_function<std::string>(
          "--window", [&](const std::string& text) { options.windowSize = ParseWindowSize(text); },
          "The size of the window (" + std::to_string(options.windowSize.x) + "x" +
              std::to_string(options.windowSize.y) + ")")
      ->type_name("WxH");
  commandLine
      .add_option_function<std::string>(
          "--batting", [&](const std::string& text) { options.game.batting = ParseBatting(text); },
          "Bat by swiping (the default) or with two tap buttons")
      ->type_name("swing|tap");
  commandLine.add_flag("--offline", options.offline, "Behave as a device without a connection");
  commandLine.add_flag("--debug-tools", options.game.debugTools,
                       "Add the developers' keys and panel, which can wipe progress");
}

int ParseAndRun(CLI::App& commandLine, int argc, char** argv, const std::function<int()>& run) {
  const auto complain = [&](const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", commandLine.get_name().c_str(), error.what());
  };
  try {
    commandLine.parse(argc, argv);
    return run();
  } catch (const CLI::Success& request) {
    // CLI::Success derives from CLI::ParseError, so it has to be caught first, or a request for
    // help would end with the status of a bad option.
    return commandLine.exit(request);
  } catch (const CLI::ParseError& error) {
    complain(error);
    return kBadUsage;
  } catch (const std::exception& error) {
    complain(error);
    return EXIT_FAILURE;
  }
}

}  // namespace app
