/*
 * Turns bus events and log lines into JSON objects stamped with the current game time, and writes
 * each under a lock, so that lines from different threads do not mix.
 */
#include "playtest/trace.h"

#include <array>
#include <stdexcept>

#include "playtest/payload_json.h"

namespace playtest {

Trace::Trace(const std::filesystem::path& file) {
  if (file.empty()) return;
  // It may lie in a data folder that the game has not made yet.
  std::error_code ignored;
  // A bare file name has an empty parent, which is an error here. Opening the file is the real
  // test.
  std::filesystem::create_directories(file.parent_path(), ignored);
  file_.open(file);
  if (!file_) throw std::runtime_error("cannot write the trace " + file.string());
}

void Trace::WriteEvent(EventID event, const Payload& payload) {
  if (!file_.is_open()) return;
  Json line{{"t", TimeToJson(time)}, {"event", EventName(event)}};
  if (!payload.IsNone()) line["payload"] = ToJson(payload);
  WriteLine(ToLine(line));
}

void Trace::WriteLog(engine::LogLevel level, std::string_view line) {
  constexpr std::array kLevels{"info", "warning", "error"};
  if (!file_.is_open()) return;
  const char* name = kLevels.at(static_cast<std::size_t>(level));
  WriteLine(ToLine({{"t", TimeToJson(time)}, {"log", line}, {"level", name}}));
}

void Trace::WriteLine(const std::string& line) {
  const std::scoped_lock hold(lock_);
  // Flushed at every line, so that a crash loses none already written.
  file_ << line << '\n' << std::flush;
}

}  // namespace playtest
