/*
 * Hands each line to one replaceable sink under a lock, so lines from several threads never
 * overlap.
 */
#include "engine/device/log.h"

#include <mutex>
#include <utility>

namespace engine {
namespace {

std::mutex sinkLock;
Log::Sink currentSink;

}  // namespace

#ifdef NDEBUG
bool Log::developmentBuild = false;
#else
bool Log::developmentBuild = true;
#endif

void Log::Write(LogLevel level, std::string_view line) {
  const std::scoped_lock lock(sinkLock);
  // The lock is still held here, so a sink must not write to the log itself.
  if (currentSink) currentSink(level, line);
}

void Log::SetSink(Sink sink) {
  const std::scoped_lock lock(sinkLock);
  currentSink = std::move(sink);
}

}  // namespace engine
