/*
 * Runs the game as a child process, exchanges one command line for one JSON reply over a socket,
 * and kills it at a set time or after a sign in its trace. Ask sends and then waits in Receive,
 * which also reads the trace and carries out a kill that is due. A kill surfaces as a thrown
 * Killed, any other ending as an error that says how the game ended. The exit status is collected
 * once and kept, since the process number means nothing afterwards.
 */
#include "kill_game/game_process.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace kill_game {
namespace {

/// How often the trace is read while a sign is awaited.
constexpr std::chrono::milliseconds kTraceReadInterval{1};

[[noreturn]] void ThrowSystemError(const std::string& what) {
  throw std::system_error(errno, std::generic_category(), what);
}

}  // namespace

GameProcess::GameProcess(const Launch& launch) : launch_(launch) {
  std::array<int, 2> ends{};
  // Both ends close on exec, so the game keeps only the copies made below on its standard input
  // and output.
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0) {
    ThrowSystemError("cannot make a socket for the game");
  }
  channel_ = ends[0];

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, launch.errorFile.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<std::string> words{
      launch.program,    "--data-dir", launch.dataFolder, "--seed", std::to_string(launch.seed),
      "--skip-tutorial", "--trace",    launch.traceFile};
  // The extra null pointer ends the argument list. The others point into words, which must stay
  // unchanged until the spawn.
  std::vector<char*> arguments(words.size() + 1, nullptr);
  std::ranges::transform(words, arguments.begin(), [](std::string& word) { return word.data(); });
  // posix_spawn returns its error number instead of setting errno, so ThrowSystemError would not
  // fit here.
  const int failure =
      posix_spawn(&pid_, launch.program.c_str(), &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // While this copy stayed open, reading would never reach the end after the game exits.
  close(ends[1]);
  if (failure != 0) {
    close(channel_);
    throw std::system_error(failure, std::generic_category(),
                            "cannot start " + launch.program.string());
  }
}

GameProcess::~GameProcess() {
  // Without a status the child has not been reaped, so it is ended and waited for here, leaving no
  // zombie.
  if (!status_) {
    kill(pid_, SIGKILL);
    while (waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
  close(channel_);
  if (trace_ >= 0) close(trace_);
}

Json GameProcess::Ask(const std::string& command) {
  // A kill already due comes before the command is sent. If the game has ended by itself, Kill
  // returns false and the failure shows up below with its real ending.
  if (killAt_ && Clock::now() >= *killAt_ && Kill(killWith_)) throw Killed{};
  const std::string line = command + '\n';
  for (std::size_t sent = 0; sent < line.size();) {
    // A send may take only part of the line. MSG_NOSIGNAL turns a closed socket into an error
    // instead of a SIGPIPE that would end this program.
    const ssize_t count = send(channel_, line.data() + sent, line.size() - sent, MSG_NOSIGNAL);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) Fail(command, Ending());
    sent += static_cast<std::size_t>(count);
  }

  std::size_t end = 0;
  while ((end = received_.find('\n')) == std::string::npos) {
    if (!Receive(command)) Fail(command, Ending());
  }
  const std::string reply = received_.substr(0, end);
  received_.erase(0, end + 1);
  Json answer;
  try {
    answer = Json::parse(reply);
  } catch (const Json::exception&) {
    Fail(command, "the game answered " + reply);
  }
  // A reply without "ok" counts as a refusal; without "error" the whole reply is quoted.
  if (!answer.value("ok", false)) Fail(command, answer.value("error", reply));
  return answer;
}

std::optional<std::string> GameProcess::TextOf(std::string_view name) {
  const Json answer = Ask("ui");
  for (const Json& item : answer.at("ui")) {
    if (item.at("name").get<std::string>() == name) return item.at("text").get<std::string>();
  }
  return std::nullopt;
}

int GameProcess::NumberShown(std::string_view name) {
  const auto text = TextOf(name);
  if (!text) throw std::runtime_error(fmt::format("no {} is shown", name));
  int number = 0;
  const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), number);
  // The whole text has to be the number: "12 runs" stops at the space and is refused, as are empty
  // text and a value too large for int.
  if (error != std::errc() || end != text->data() + text->size()) {
    throw std::runtime_error(fmt::format("{} shows \"{}\", which is no number", name, *text));
  }
  return number;
}

void GameProcess::Quit() {
  // Only the sending side closes, so the game sees the end of its input while its last output can
  // still be read. Draining that keeps it from blocking on a full socket.
  shutdown(channel_, SHUT_WR);
  while (Receive("the end of its input")) received_.clear();
  if (Status() != 0) throw std::runtime_error("at the end of its input, " + Ending());
}

void GameProcess::WatchTrace(std::function<bool(const Json& line)> sign) {
  // A sighting kept from before would make ReadTrace return at once, and an old sign would be
  // tried on old lines, so both go before the catch-up read.
  sign_ = {};
  seenAt_.reset();
  killOnceSeen_.reset();
  ReadTrace();
  // The game is between commands, so what it has traced so far is all there, and stays unread.
  traceRead_.erase(0, traceRead_.rfind('\n') + 1);
  sign_ = std::move(sign);
}

// Waits for one more piece of output and returns false once there can be none. The patience starts
// afresh with each call, so it limits a silence, not a whole reply.
bool GameProcess::Receive(const std::string& command) {
  const Clock::time_point patience = Clock::now() + kPatience;
  for (;;) {
    // Read before the kill time is checked, because a sign found here may set that time.
    if (sign_) ReadTrace();
    const Clock::time_point now = Clock::now();
    if (killAt_ && now >= *killAt_) {
      if (Kill(killWith_)) throw Killed{};
      return false;
    }
    if (now >= patience) Fail(command, fmt::format("no answer in {} minutes", kPatience.count()));

    Clock::time_point until = killAt_ ? std::min(*killAt_, patience) : patience;
    // The trace cannot wake the poll on the socket, so the wait is kept short until the sign is
    // seen.
    if (sign_ && !seenAt_) until = std::min(until, now + kTraceReadInterval);
    const auto wait = std::max<std::int64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(until - now).count(), 0);
    // A wait of 1.5 seconds becomes 1 second and 500,000,000 nanoseconds.
    const timespec timeout{.tv_sec = wait / 1'000'000'000, .tv_nsec = wait % 1'000'000'000};
    pollfd watch{.fd = channel_, .events = POLLIN};
    const int ready = ppoll(&watch, 1, &timeout, nullptr);
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0) ThrowSystemError("cannot wait for the game");
    // The time ran out, so the next round acts on whatever has come due.
    if (ready == 0) continue;
    std::array<char, 4096> bytes;
    const ssize_t count = read(channel_, bytes.data(), bytes.size());
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) ThrowSystemError("cannot read from the game");
    if (count == 0) return false;
    received_.append(bytes.data(), static_cast<std::size_t>(count));
    return true;
  }
}

void GameProcess::ReadTrace() {
  if (seenAt_) return;
  // The game makes the trace as it starts.
  if (trace_ < 0) trace_ = open(launch_.traceFile.c_str(), O_RDONLY | O_CLOEXEC);
  if (trace_ < 0) return;
  std::array<char, 4096> bytes;
  for (ssize_t count = 0; (count = read(trace_, bytes.data(), bytes.size())) > 0;) {
    traceRead_.append(bytes.data(), static_cast<std::size_t>(count));
  }
  if (!sign_) return;
  // Only whole lines are tried; a partial one stays until its newline arrives. The first match
  // stops the search.
  for (std::size_t end = 0; !seenAt_ && (end = traceRead_.find('\n')) != std::string::npos;) {
    const Json line = Json::parse(traceRead_.substr(0, end), nullptr, false);
    traceRead_.erase(0, end + 1);
    if (line.is_discarded() || !sign_(line)) continue;
    // This is when the line was read, a little after the game wrote it, and the delay before the
    // kill runs from here.
    seenAt_ = Clock::now();
    if (killOnceSeen_) KillAt(*seenAt_ + *killOnceSeen_, killWith_);
  }
}

bool GameProcess::Kill(int signal) {
  // Once reaped, the number may be another process's; until then it is the game's, even ended.
  if (status_) return false;
  int status = 0;
  // A game that has already ended is reaped here without waiting and reported as not killed, so
  // its own exit is not mistaken for the kill.
  if (waitpid(pid_, &status, WNOHANG) == pid_) {
    status_ = status;
    return false;
  }
  kill(pid_, signal);
  // Waits until the game is gone, so the signal has to be one that ends it.
  Status();
  return true;
}

int GameProcess::Status() {
  if (!status_) {
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0) {
      if (errno != EINTR) ThrowSystemError("cannot wait for the game to end");
    }
    status_ = status;
  }
  return *status_;
}

// Blocks until the game has ended, so it is called only where its end is certain or its socket has
// closed.
std::string GameProcess::Ending() {
  const int status = Status();
  std::string how = fmt::format("the game ended with the status {:#x}", status);
  // On Linux a raw status of 0x100 is exit status 1, and 0x9 is signal 9.
  if (WIFEXITED(status)) how = fmt::format("the game exited with status {}", WEXITSTATUS(status));
  if (WIFSIGNALED(status)) {
    how = fmt::format("the game was ended by signal {}, {}", WTERMSIG(status),
                      strsignal(WTERMSIG(status)));
  }
  return fmt::format("{}; what it wrote to standard error is in {}", how,
                     launch_.errorFile.string());
}

void GameProcess::Fail(const std::string& command, const std::string& what) {
  throw std::runtime_error(fmt::format("\"{}\": {}", command, what));
}

}  // namespace kill_game
