#pragma once

#include <vector>

#include "core/ovro_event_handler.h"
#include "engine/scene/component.h"

/// A component that listens to the event bus. None of its handlers outlives it.
///
///     Umpire::Umpire() { Listen(EventID::EVENT_END_OF_OVER, &Umpire::Callback_End_Of_Over); }
class BusComponent : public engine::Component {
 protected:
  /// From the constructor: the handler is subscribed just before each OnEnable, and removed just
  /// after each OnDisable. It takes `const Payload&` or nothing.
  template <class Self, class Signature>
  void Listen(EventID event, Signature Self::*handler) {
    whileRunning_.push_back({event, {static_cast<Self*>(this), handler}});
  }

  /// From a callback: the handler is subscribed now, and stays until the component is destroyed.
  template <class Self, class Signature>
  void ListenUntilDestroyed(EventID event, Signature Self::*handler) {
    untilDestroyed_.push_back({event, {static_cast<Self*>(this), handler}});
    Corvane::OvroEventHandler::AddListener(event, untilDestroyed_.back().handler);
  }

  void BeforeEnable() override;
  void AfterDisable() override;
  void AfterDestroy() override;

 private:
  struct Subscription {
    EventID event;
    Corvane::EventSystem::Callback handler;
  };

  std::vector<Subscription> whileRunning_;
  std::vector<Subscription> untilDestroyed_;
  bool subscribed_ = false;
};
