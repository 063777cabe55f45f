#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>

namespace engine {

/// All that the game can reach outside itself, by interface. Whoever launches it installs them.
class Devices {
 public:
  /// Name the interface: `Install<Calendar>(std::make_shared<SystemCalendar>())`.
  template <class Interface>
  void Install(std::shared_ptr<std::type_identity_t<Interface>> device) {
    devices_[typeid(Interface)] = std::move(device);
  }

  template <class Interface>
  Interface* Find() const {
    const auto found = devices_.find(typeid(Interface));
    return found == devices_.end() ? nullptr : static_cast<Interface*>(found->second.get());
  }

  template <class Interface>
  Interface& Get() const {
    if (auto* device = Find<Interface>()) return *device;
    throw std::logic_error(std::string("no device installed for ") + typeid(Interface).name());
  }

 private:
  std::map<std::type_index, std::shared_ptr<void>> devices_;
};

}  // namespace engine
