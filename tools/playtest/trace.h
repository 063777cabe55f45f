#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <string_view>

#include "core/event_id.h"
#include "core/payload.h"
#include "engine/device/log.h"

namespace playtest {

/// Writes bus events and log lines to a file, one line of JSON each.
class Trace {
 public:
  /// With an empty path nothing is written. Throws std::runtime_error if the file cannot be made.
  explicit Trace(const std::filesystem::path& file);

  /// The game time that lines are stamped with.
  std::atomic<double> time = 0;

  void WriteEvent(EventID event, const Payload& payload);
  /// From any thread.
  void WriteLog(engine::LogLevel level, std::string_view line);

 private:
  void WriteLine(const std::string& line);

  std::mutex lock_;
  std::ofstream file_;
};

}  // namespace playtest
