#pragma once

#include <exception>
#include <optional>
#include <string_view>

#include "engine/device/log.h"
#include "engine/device/storage.h"
#include "engine/scene/world.h"

/// One object to a file of the data folder. A T has `ToBytes()` and a static `FromBytes(bytes)`.
namespace MySerializer {

/// A failure keeps the old file; the storage reports it.
template <class T>
void Save(std::string_view filename, const T& data) {
  engine::Device<engine::Storage>().Write(filename, data.ToBytes());
}

/// None, with a line in the log, if the file is missing or holds no T.
template <class T>
std::optional<T> Load(std::string_view filename) {
  try {
    if (const auto bytes = engine::Device<engine::Storage>().Read(filename)) {
      return T::FromBytes(*bytes);
    }
    engine::Log::Warning("Save file not found");
  } catch (const std::exception& error) {
    engine::Log::Info(error.what());
  }
  return std::nullopt;
}

}  // namespace MySerializer
