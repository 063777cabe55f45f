#pragma once

#include <filesystem>
#include <thread>

#include "engine/device/analytics.h"
#include "platform/services/line_file.h"

namespace platform {

/// Appends `{"event":...,"parameters":{...}}` lines to analytics-events.jsonl. The one thing that
/// it depends on is a file that it can open.
class FileEventAnalytics final : public engine::EventAnalytics {
 public:
  explicit FileEventAnalytics(const std::filesystem::path& folder)
      : file_(folder / "analytics-events.jsonl") {}

  void StartDependencyCheck(std::function<void(Status)> done) override;
  void SettleDependencyCheck() override;
  void Record(std::string_view event, const engine::AnalyticsEntries& parameters) override;

 private:
  LineFile file_;
  std::jthread check_;
};

/// Appends `{"event":...,"properties":{...}}` and `{"profile":{...}}` lines to
/// analytics-product.jsonl.
class FileProductAnalytics final : public engine::ProductAnalytics {
 public:
  explicit FileProductAnalytics(const std::filesystem::path& folder)
      : file_(folder / "analytics-product.jsonl") {}

  void Start() override;
  void Record(std::string_view event, const engine::AnalyticsEntries& properties) override;
  void UpdateProfile(const engine::AnalyticsEntries& properties) override;

 private:
  LineFile file_;
};

}  // namespace platform
