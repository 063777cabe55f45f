#pragma once

#include <sys/types.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace kill_game {

using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;

struct Launch {
  /// The playtest program.
  std::filesystem::path program;
  std::filesystem::path dataFolder;
  std::uint64_t seed = 1;
  /// The launch's trace, and what it writes to its standard error.
  std::filesystem::path traceFile;
  std::filesystem::path errorFile;
};

/// Thrown when the game has been stopped by a signal at the moment that was set for it.
struct Killed {};

/// One launch of the real game without a window: playtest (docs/playtest.md) as a child process,
/// past the tutorial, spoken to one command at a time. Its input and output are a socket, so that
/// writing to a game that has died fails in place of raising SIGPIPE here.
///
/// Whatever the game cannot do throws std::runtime_error, naming the command: an answer with "ok"
/// false, an end that nobody asked for, a long silence, or an exit with a failure status.
class GameProcess {
 public:
  /// How long any one answer may take, even under the sanitizers.
  static constexpr std::chrono::minutes kPatience{5};

  explicit GameProcess(const Launch& launch);
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;
  /// Kills a game that is still running.
  ~GameProcess();

  /// From now on, the game is sent `signal` at `moment`, or at once if it has passed: while it
  /// works on a command, while it waits for the next, or while it quits. SIGTERM quits it as the
  /// end of its input would, and SIGKILL leaves it no time to do anything.
  void KillAt(Clock::time_point moment, int signal = SIGKILL) {
    killAt_ = moment;
    killWith_ = signal;
  }

  /// From now on, while it waits for the game, it reads the trace as the game writes it, and notes
  /// when `sign` first holds for a line, in order. Only lines written from now on count, and the
  /// last watch is forgotten, with its kill.
  void WatchTrace(std::function<bool(const Json& line)> sign);
  /// When the sign of WatchTrace was seen, if it has been.
  std::optional<Clock::time_point> SeenAt() const { return seenAt_; }
  /// The game is sent `signal` `delay` after the sign of WatchTrace is seen.
  void KillOnceSeen(Clock::duration delay, int signal = SIGKILL) {
    killOnceSeen_ = delay;
    killWith_ = signal;
  }

  /// Sends one command and gives the whole answer. Throws Killed if the moment to kill comes first.
  Json Ask(const std::string& command);
  /// The text of the first visible UI object of that name that `ui` lists, if there is one.
  std::optional<std::string> TextOf(std::string_view name);
  /// The same, read as a whole number, such as the map's "CoinsText".
  int NumberShown(std::string_view name);

  /// Closes the game's input, so that it quits, and waits for it. Throws Killed if the moment to
  /// kill comes first.
  void Quit();
  /// Sends the game `signal` now, and waits for its end. Gives false if it had already ended by
  /// itself.
  bool Kill(int signal = SIGKILL);
  /// Waits for the game's end, if need be, and gives its status as waitpid tells it.
  int Status();

 private:
  /// Waits for more of the game's output, and gives false at its end. Kills the game if the moment
  /// comes first.
  bool Receive(const std::string& command);
  /// Takes the lines that the trace has gained, and sets the moment to kill once the sign shows.
  void ReadTrace();
  /// How the game ended, and where to look for why.
  std::string Ending();
  [[noreturn]] static void Fail(const std::string& command, const std::string& what);

  Launch launch_;
  pid_t pid_ = -1;
  int channel_ = -1;
  std::string received_;
  std::optional<Clock::time_point> killAt_;
  int killWith_ = SIGKILL;
  std::optional<int> status_;

  std::function<bool(const Json&)> sign_;
  int trace_ = -1;
  /// What has been read of the trace since its last whole line.
  std::string traceRead_;
  std::optional<Clock::time_point> seenAt_;
  std::optional<Clock::duration> killOnceSeen_;
};

}  // namespace kill_game
