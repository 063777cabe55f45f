#pragma once

#include <string>

namespace engine {

enum class Reachability { None, CarrierData, LocalNetwork };

/// What the outside services want to know of the machine.
class DeviceInfo {
 public:
  virtual ~DeviceInfo() = default;

  /// The same text at every launch of one installation, and another for every other.
  virtual const std::string& UniqueId() = 0;

  virtual Reachability InternetReachability() const = 0;
};

}  // namespace engine
