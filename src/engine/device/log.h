#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Information, Warning, Error };

/// The engine log. Any thread may write to it.
class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Info(std::string_view line) { Write(LogLevel::Information, line); }
  static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
  static void Error(std::string_view line) { Write(LogLevel::Error, line); }
  static void Write(LogLevel level, std::string_view line);

  /// Where lines go, one at a time. Without a sink they are dropped.
  static void SetSink(Sink sink);

  /// Whether the game writes its development lines. It starts true in builds with assertions.
  static bool developmentBuild;
};

}  // namespace engine
