#pragma once

#include <memory>

#include "engine/device/device_info.h"
#include "engine/device/storage.h"
#include "platform/local_services.h"

namespace platform {

/// The id is 32 random hexadecimal digits, made when first asked for and kept in a file of its own.
/// It says nothing about the machine.
class LocalDeviceInfo final : public engine::DeviceInfo {
 public:
  LocalDeviceInfo(std::shared_ptr<engine::Storage> storage, LocalServiceOptions options);

  const std::string& UniqueId() override;
  engine::Reachability InternetReachability() const override;

 private:
  std::shared_ptr<engine::Storage> storage_;
  LocalServiceOptions options_;
  std::string id_;
};

}  // namespace platform
