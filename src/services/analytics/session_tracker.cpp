/*
 * Keeps the launch count in the preferences and gives each stretch of play between pauses its own
 * session id. OnCreate counts the launch and makes the first id if the init scene is active, then
 * listens for the two events that lead to ApplicationPause. Number and id are static, so the
 * analytics read them without an instance.
 */
#include "services/analytics/session_tracker.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "core/corvane_strings.h"
#include "core/corvane_utils.h"
#include "core/sole_instance.h"
#include "engine/device/device_info.h"
#include "engine/device/log.h"
#include "engine/device/preferences.h"
#include "engine/scene/run_reset.h"
#include "services/analytics/all_analytics_manager.h"

using namespace engine;

namespace {

constexpr const char* kSessionNumberKey = "SessionNumber";

// Static values outlive the component, so they are cleared by hand. A leftover id would make
// UpdateSessionId return early.
const RunReset kReset{[] {
  SessionTracker::SessionNumber = 0;
  SessionTracker::SessionId.clear();
}};

/// A count that is not a positive number is taken for no count at all.
int EarlierLaunches() {
  const int stored = Device<Preferences>().Int(kSessionNumberKey);
  // Leaves room for the + 1 in OnCreate: a stored 4 becomes launch 5, and the largest int stays as
  // it is instead of overflowing.
  return stored > 0 ? std::min(stored, std::numeric_limits<int>::max() - 1) : 0;
}

}  // namespace

int SessionTracker::SessionNumber;
std::string SessionTracker::SessionId;

void SessionTracker::OnCreate() {
  Log::Warning("SessionTracker  OnCreate");
  // A duplicate stops here, so it neither counts the launch again nor listens a second time.
  if (!Corvane::BecomeSoleInstance(instance, *this)) return;

  if (World::Current().scenes.Active().name == Corvane::CorvaneStrings::InitScene) {
    SessionNumber = EarlierLaunches() + 1;
    SaveSessionNumber();
    UpdateSessionId();
  }
  ListenUntilDestroyed(EventID::GAME_MAXIMISED, &SessionTracker::HandleGameMaximised);
  ListenUntilDestroyed(EventID::GAME_MINIMISED, &SessionTracker::HandleGameMinimised);
  Log::Info(fmt::format("Current Session Number - {}", SessionNumber));
}

void SessionTracker::OnApplicationQuit() {
  Log::Info("Event Trigger RecordSessionCompleted , session_ended  ");
}

void SessionTracker::SaveSessionNumber() {
  Device<Preferences>().PutInt(kSessionNumberKey, SessionNumber);
  Device<Preferences>().Save();
}

void SessionTracker::UpdateSessionId() {
  if (!SessionId.empty()) return;
  SessionId = fmt::format("{}_{}", Device<DeviceInfo>().UniqueId(),
                          CorvaneUtils::GetEpochTime(Device<Calendar>().LocalNow()));
}

void SessionTracker::ApplicationPause(bool pause) {
  if (!pause) {
    // UpdateSessionId keeps an existing id, so the old one has to go first. A pause leaves the id
    // alone, and after a return the recorder is told once the new id is in place.
    SessionId.clear();
    UpdateSessionId();
  }
  if (const auto& recorder = AllAnalyticsManager::instance) {
    recorder->SessionTrackerApplicationPause(pause);
  }
}
