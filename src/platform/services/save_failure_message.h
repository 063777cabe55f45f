#pragma once

#include <string>
#include <system_error>

namespace platform {

/// What the player is told when progress could not be written: a full, read-only or forbidden
/// place in plain words, and any other failure in the system's own.
std::string SaveFailureMessage(const std::error_code& error);

}  // namespace platform
