#pragma once

#include <memory>

#include "engine/device/haptics.h"

namespace platform {

/// The device's own vibration motor, if it has one. Game controllers are left alone.
std::shared_ptr<engine::Haptics> OpenVibration();

}  // namespace platform
