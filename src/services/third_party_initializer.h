#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "engine/scene/component.h"

/// Starts the four outside services in their order, and reports the launch's session once the
/// event analytics are ready. If their check fails, the other services start all the same.
class ThirdPartyInitializer : public engine::Component {
 public:
  /// The key of the game's account with the ad service. It is a setting, and is never logged.
  std::string APP_KEY;

  /// Starts the social service a moment from now.
  void InitializeOvroSocial();

 private:
  void OnCreate() override;
  void OnFirstFrame() override { Init(); }
  void OnApplicationPause(bool paused) override;

  void Init();
  void CheckAnalyticsDependencies();
  void InitializeOvroAds();
  void InitAds();
  engine::Routine DelyaedRecordSessionStart();

  /// Set by a worker thread, which may outlive this component.
  std::shared_ptr<std::atomic<bool>> isAnalyticsReady = std::make_shared<std::atomic<bool>>(false);
};
