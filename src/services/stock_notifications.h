#pragma once

#include "engine/device/log.h"
#include "engine/scene/component.h"

/// Notes in the log when the application pauses and resumes.
class StockNotifications : public engine::Component {
 private:
  void OnApplicationPause(bool paused) override {
    engine::Log::Info(std::string("OnApplicationPause StockNotifications ") +
                      (paused ? "True" : "False"));
  }
};
