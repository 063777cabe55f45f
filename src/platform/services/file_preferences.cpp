/*
 * Fills `values_` from the stored JSON object on construction, and writes the whole map back on
 * Save. One bad entry is enough to reject the file: the preferences then start empty and the
 * storage is told to set the file aside.
 */
#include "platform/services/file_preferences.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "engine/device/log.h"

using nlohmann::json;

namespace platform {

FilePreferences::FilePreferences(std::shared_ptr<engine::Storage> storage)
    : storage_(std::move(storage)) {
  try {
    if (const auto text = storage_->Read(kFileName)) Load(*text);
  } catch (const std::exception& error) {
    engine::Log::Error(fmt::format("FilePreferences, cannot read {}: {}", kFileName, error.what()));
    // Load may have stored some entries before it threw.
    values_.clear();
    storage_->SetAside(kFileName);
  }
}

void FilePreferences::Load(std::string_view text) {
  const json stored = json::parse(text);
  if (!stored.is_object()) throw std::runtime_error("it is not an object");
  for (const auto& [key, value] : stored.items()) {
    // What is not a string has to be a number: get<double> throws on null, a boolean, an array or
    // an object.
    if (value.is_string()) {
      values_[key] = value.get<std::string>();
    } else if (std::abs(value.get<double>()) > std::numeric_limits<float>::max()) {
      throw std::runtime_error("a number is too large");
    } else if (value.is_number_float()) {
      // Save writes the float 2 as 2.0, so it comes back as a float and not as an int.
      values_[key] = value.get<float>();
    } else if (value.get<int>() == value.get<double>()) {
      values_[key] = value.get<int>();
    } else {
      // 3000000000 becomes -1294967296 as an int, which no longer equals the double, and so ends
      // here.
      throw std::runtime_error("an integer is too large");
    }
  }
}

void FilePreferences::PutFloat(std::string_view key, float value) {
  // JSON has no infinities, and one null would make the whole file unreadable.
  values_[std::string(key)] = std::isfinite(value) ? value : 0.0f;
}

void FilePreferences::Save() {
  json stored = json::object();
  for (const auto& [key, value] : values_) {
    stored[key] = std::visit([](const auto& held) { return json(held); }, value);
  }
  // Without `replace`, text that is not valid UTF-8 would make dump throw and nothing would be
  // saved.
  storage_->Write(kFileName, stored.dump(2, ' ', false, json::error_handler_t::replace) + '\n');
}

}  // namespace platform
