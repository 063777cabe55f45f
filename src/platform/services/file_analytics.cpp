/*
 * Turns each event or profile into one line of JSON and appends it to the file of its class.
 * Whether that file can be opened is tested on a separate thread for the events, and directly in
 * Start for the product analytics.
 */
#include "platform/services/file_analytics.h"

#include <fmt/core.h>

#include <utility>

#include "engine/device/log.h"

using engine::AnalyticsEntries;

namespace platform {
namespace {

std::string EventLine(std::string_view event, std::string_view member,
                      const AnalyticsEntries& entries) {
  std::string line = ToJson(AnalyticsEntries{{"event", std::string(event)}});
  // Goes in before the closing brace: `{"event":"x"}` becomes `{"event":"x","parameters":{...}}`.
  line.insert(line.size() - 1, fmt::format(R"(,"{}":{})", member, ToJson(entries)));
  return line;
}

}  // namespace

void FileEventAnalytics::StartDependencyCheck(std::function<void(Status)> done) {
  // `done` is called on the new thread. Starting a second check first waits for the one before it,
  // because assigning to a running jthread joins it.
  check_ = std::jthread([this, done = std::move(done)] {
    done(file_.CanOpen() ? Status::Available : Status::Unavailable);
  });
}

void FileEventAnalytics::SettleDependencyCheck() {
  // Once this returns, `done` has run. Without a check under way it returns at once.
  if (check_.joinable()) check_.join();
}

void FileEventAnalytics::Record(std::string_view event, const AnalyticsEntries& parameters) {
  file_.Append(EventLine(event, "parameters", parameters));
}

void FileProductAnalytics::Start() {
  if (!file_.CanOpen()) engine::Log::Error("FileProductAnalytics, cannot open its file");
}

void FileProductAnalytics::Record(std::string_view event, const AnalyticsEntries& properties) {
  file_.Append(EventLine(event, "properties", properties));
}

void FileProductAnalytics::UpdateProfile(const AnalyticsEntries& properties) {
  file_.Append(R"({"profile":)" + ToJson(properties) + "}");
}

}  // namespace platform
