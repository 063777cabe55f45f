#pragma once

#include <string>

#include "playtest/driver.h"
#include "playtest/payload_json.h"

namespace playtest {

/// Carries out one line of playtest's language (docs/playtest.md) and gives its answer. A command
/// that fails answers with "ok" false and an "error".
Json RunCommand(Driver& driver, const std::string& line);

}  // namespace playtest
