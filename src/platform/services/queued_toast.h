#pragma once

#include <algorithm>
#include <deque>
#include <utility>

#include "engine/device/log.h"
#include "engine/device/toast.h"

namespace platform {

/// Logs each message and holds it for the overlay. One that is already waiting is not queued again.
class QueuedToast final : public engine::Toast {
 public:
  void Show(std::string message) override {
    engine::Log::Info("Toast: " + message);
    if (std::ranges::count(waiting_, message) == 0) waiting_.push_back(std::move(message));
  }

  std::optional<std::string> TakeNext() override {
    if (waiting_.empty()) return std::nullopt;
    std::string message = std::move(waiting_.front());
    waiting_.pop_front();
    return message;
  }

 private:
  std::deque<std::string> waiting_;
};

}  // namespace platform
