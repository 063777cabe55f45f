/*
 * Turns analytics entries into JSON text.
 */
#include "engine/device/analytics.h"

#include <nlohmann/json.hpp>

namespace engine {

std::string ToJson(const AnalyticsEntries& entries) {
  auto object = nlohmann::ordered_json::object();
  for (const AnalyticsEntry& entry : entries) {
    // A repeated name keeps its first place and takes the last value.
    std::visit([&](const auto& value) { object[entry.name] = value; }, entry.value);
  }
  // Text that is not valid UTF-8 gets replacement characters; the default handler would throw.
  return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace engine
