#pragma once

#include <optional>
#include <string>

namespace platform {

/// A key's name as the window reports it ("Q", "Backspace"), from that name in either case. None if
/// there is no such key.
std::optional<std::string> KeyName(const std::string& spelling);

}  // namespace platform
