#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

struct AnalyticsEntry {
  std::string name;
  std::variant<std::string, std::int64_t, double> value;
};

/// Named values, in order.
using AnalyticsEntries = std::vector<AnalyticsEntry>;

/// The entries as one compact JSON object.
std::string ToJson(const AnalyticsEntries& entries);

/// The service that counts named events. It takes events whether or not it has been checked.
class EventAnalytics {
 public:
  enum class Status { Available, Unavailable };

  virtual ~EventAnalytics() = default;

  /// Starts to check that the service can work. `done` is called once, on a worker thread.
  virtual void StartDependencyCheck(std::function<void(Status)> done) = 0;

  /// A service whose check is quick returns only when `done` has returned, so that the frame in
  /// which the result is seen does not depend on the scheduler. Others return at once.
  virtual void SettleDependencyCheck() = 0;

  virtual void Record(std::string_view event, const AnalyticsEntries& parameters) = 0;
};

/// The service that follows one player: their events, and a profile.
class ProductAnalytics {
 public:
  virtual ~ProductAnalytics() = default;

  virtual void Start() = 0;
  virtual void Record(std::string_view event, const AnalyticsEntries& properties) = 0;
  /// Each value replaces the one of the same name.
  virtual void UpdateProfile(const AnalyticsEntries& properties) = 0;
};

}  // namespace engine
