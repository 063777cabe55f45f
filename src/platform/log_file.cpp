/*
 * Builds one logger that writes to two places and installs it as the sink of the engine log. The
 * terminal is set up first, so that a data folder in which no file can be opened is still reported
 * there. The destructor puts an empty sink in its place.
 */
#include "platform/log_file.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <memory>
#include <utility>

namespace platform {
namespace {

constexpr std::size_t kMaxBytes = 1 << 20;
constexpr std::size_t kPredecessors = 1;

spdlog::level::level_enum LevelOf(engine::LogLevel level) {
  if (level == engine::LogLevel::Error) return spdlog::level::err;
  return level == engine::LogLevel::Warning ? spdlog::level::warn : spdlog::level::info;
}

}  // namespace

LogFile::LogFile(const std::filesystem::path& dataFolder, engine::Log::Sink alsoTo) {
  auto terminal = std::make_shared<spdlog::sinks::stderr_sink_st>();
  terminal->set_level(spdlog::level::err);
  terminal->set_pattern("error: %v");

  auto logger = std::make_shared<spdlog::logger>("pavonix", terminal);
  // LevelOf gives nothing below info, so each line is flushed as it is logged and a crash does not
  // take the last ones with it.
  logger->flush_on(spdlog::level::info);
  // On a full disk every line would otherwise bring a complaint.
  logger->set_error_handler([](const std::string&) {});
  try {
    auto file = std::make_shared<spdlog::sinks::rotating_file_sink_st>(dataFolder / "pavonix.log",
                                                                       kMaxBytes, kPredecessors);
    file->set_pattern("%Y-%m-%d %T.%e %L %v");
    logger->sinks().push_back(std::move(file));
  } catch (const spdlog::spdlog_ex& error) {
    logger->error(error.what());
  }

  // The sink holds its own share of the logger, so the class needs no members.
  engine::Log::SetSink(
      [logger, alsoTo = std::move(alsoTo)](engine::LogLevel level, std::string_view line) {
        // Without arguments the line is plain text, not a format, and braces in it are printed as
        // they stand.
        logger->log(LevelOf(level), line);
        if (alsoTo) alsoTo(level, line);
      });
}

LogFile::~LogFile() { engine::Log::SetSink({}); }

}  // namespace platform
