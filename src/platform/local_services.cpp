/*
 * Builds the services that work on this machine alone and installs each in `devices` under its
 * engine interface. The data folder is created first, as storage and both kinds of analytics are
 * given its path. The toast and the storage are shared: storage holds the toast, and preferences
 * and device info are built on the storage.
 */
#include "platform/local_services.h"

#include <memory>
#include <system_error>

#include "engine/device/devices.h"
#include "platform/services/file_analytics.h"
#include "platform/services/file_preferences.h"
#include "platform/services/file_storage.h"
#include "platform/services/local_ads.h"
#include "platform/services/local_device_info.h"
#include "platform/services/local_social.h"
#include "platform/services/queued_toast.h"

using namespace engine;

namespace platform {

void InstallLocalServices(Devices& devices, const LocalServiceOptions& options) {
  // Without the folder the game still plays; the first save tells the player.
  std::error_code ignored;
  std::filesystem::create_directories(options.dataFolder, ignored);

  // These two are made ahead of the rest because later constructors take them as arguments.
  const auto toast = std::make_shared<QueuedToast>();
  const auto storage = std::make_shared<FileStorage>(options.dataFolder, toast);
  devices.Install<Toast>(toast);
  devices.Install<Storage>(storage);
  devices.Install<Preferences>(std::make_shared<FilePreferences>(storage));
  devices.Install<DeviceInfo>(std::make_shared<LocalDeviceInfo>(storage, options));
  devices.Install<EventAnalytics>(std::make_shared<FileEventAnalytics>(options.dataFolder));
  devices.Install<ProductAnalytics>(std::make_shared<FileProductAnalytics>(options.dataFolder));
  devices.Install<Social>(std::make_shared<LocalSocial>());
  devices.Install<Ads>(std::make_shared<LocalAds>());
}

}  // namespace platform
