/*
 * Ties bus subscriptions to a component's life: one list follows enabling and disabling, the other
 * lasts until destruction.
 */
#include "core/bus_component.h"

#include <utility>

using Corvane::OvroEventHandler;

void BusComponent::BeforeEnable() {
  // Enabling twice with no disabling between must not subscribe the handlers twice.
  if (std::exchange(subscribed_, true)) return;
  for (const auto& [event, handler] : whileRunning_) OvroEventHandler::AddListener(event, handler);
}

void BusComponent::AfterDisable() {
  subscribed_ = false;
  for (const auto& [event, handler] : whileRunning_) {
    OvroEventHandler::RemoveListener(event, handler);
  }
}

void BusComponent::AfterDestroy() {
  for (const auto& [event, handler] : untilDestroyed_) {
    OvroEventHandler::RemoveListener(event, handler);
  }
}
