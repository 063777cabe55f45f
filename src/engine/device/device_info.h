#pragma once

#include <string>

namespace engine {

enum class Reachability { None, CarrierData, LocalNetwork };

class DeviceInfo {
 public:
  virtual ~DeviceInfo() = default;

  /// The same text at every launch of one installation, and another for every other.
  virtual const std::string& UniqueId() = 0;

  virtual Reachability InternetReachability() const = 0;
};

}  // namespace engine
