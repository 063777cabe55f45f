#pragma once

#include <functional>

#include "core/callback.h"
#include "core/event_id.h"

namespace Corvane {
namespace EventSystem {

/// The event bus. Components subscribe through BusComponent.
class OvroEventHandler {
 public:
  /// A handler added twice runs twice.
  static void AddListener(EventID eventType, const Callback& handler);

  /// Removes the last equal handler, if there is one.
  static void RemoveListener(EventID eventType, const Callback& handler);

  /// Calls the event's handlers at once, in the order in which they were added. Additions and
  /// removals made meanwhile apply to later publications. A handler's exception skips the rest and
  /// passes to the publisher.
  static void TriggerEvent(EventID eventType, const Payload& arg = {});

  static void CleanUpTable();

  /// Sees every publication before its handlers do, until it is replaced: for traces and tests.
  using Observer = std::function<void(EventID, const Payload&)>;
  static void SetObserver(Observer observer);
};

}  // namespace EventSystem

using EventSystem::OvroEventHandler;

}  // namespace Corvane
