#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/device/calendar.h"

/// Times as the preferences keep them. A text that cannot be read gives none.
namespace Corvane {

/// Whole seconds since 1970 in decimal, within the years 1 to 9999.
std::optional<std::chrono::seconds> ParseEpochSeconds(std::string_view text);

/// "2025-06-01 12:00:00", whatever the device's language, so that changing it loses nothing.
std::string FormatDateTime(engine::LocalTime time);
std::optional<engine::LocalTime> ParseDateTime(const std::string& text);

}  // namespace Corvane
