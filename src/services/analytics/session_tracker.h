#pragma once

#include <string>

#include "core/bus_component.h"

/// Counts the launches, and turns each pause and return into the end and start of a session.
class SessionTracker : public BusComponent {
 public:
  static inline engine::Ref<SessionTracker> instance;

  /// 1 on the first launch of an installation. It stays 0 unless the tracker is created while the
  /// init scene is active.
  static int SessionNumber;
  /// The device id, "_" and the local epoch seconds of the launch or of the last return.
  static std::string SessionId;

  static void SaveSessionNumber();
  /// Makes an id if there is none.
  static void UpdateSessionId();
  static void ApplicationPause(bool pause);

 private:
  void OnCreate() override;
  void OnApplicationQuit() override;

  void HandleGameMinimised() { ApplicationPause(true); }
  void HandleGameMaximised() { ApplicationPause(false); }
};
