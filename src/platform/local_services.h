#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace engine {
class Devices;
}

namespace platform {

struct LocalServiceOptions {
  /// Holds the save file, the preferences, the device id and the analytics. Made if missing.
  std::filesystem::path dataFolder{};
  /// The device reports that it cannot reach the internet, so no video plays.
  bool offline = false;
  /// Makes the id of a new installation repeatable. Without it the id is random.
  std::optional<std::uint64_t> deviceIdSeed{};
};

/// Installs `Storage`, `Preferences`, `Toast`, `DeviceInfo`, `EventAnalytics`, `ProductAnalytics`,
/// `Social` and `Ads`. None of them touches the network.
void InstallLocalServices(engine::Devices& devices, const LocalServiceOptions& options);

}  // namespace platform
