/*
 * Keeps the preferences in a map in memory, which the getters and putters work on without touching
 * the file. The constructor reads the file and Save writes it, so changes made after the last Save
 * are lost.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>

#include "engine/device/preferences.h"
#include "engine/device/storage.h"

namespace platform {

/// Preferences as one JSON object in a file, which is set aside if it cannot be read.
class FilePreferences final : public engine::Preferences {
 public:
  static constexpr const char* kFileName = "preferences.json";

  // The storage is read at once and must not be null.
  explicit FilePreferences(std::shared_ptr<engine::Storage> storage);

  bool Contains(std::string_view key) const override { return values_.contains(key); }
  int Int(std::string_view key, int fallback) const override { return Get(key, fallback); }
  float Float(std::string_view key, float fallback) const override { return Get(key, fallback); }
  std::string Text(std::string_view key, std::string_view fallback) const override {
    // Get takes its type from the fallback, and the map holds std::string, not string_view.
    return Get(key, std::string(fallback));
  }

  void PutInt(std::string_view key, int value) override { values_[std::string(key)] = value; }
  void PutFloat(std::string_view key, float value) override;
  void PutText(std::string_view key, std::string_view value) override {
    values_[std::string(key)] = std::string(value);
  }
  void Remove(std::string_view key) override { values_.erase(std::string(key)); }
  void RemoveAll() override { values_.clear(); }

  void Save() override;

 private:
  using Value = std::variant<int, float, std::string>;

  // Nothing is converted. After PutInt("a", 3), Float("a", 1.5f) gives 1.5, although Contains("a")
  // is true.
  template <class T>
  T Get(std::string_view key, T fallback) const {
    const auto found = values_.find(key);
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
  }

  void Load(std::string_view text);

  std::shared_ptr<engine::Storage> storage_;
  // `std::less<>` lets find and contains take a string_view without building a string.
  std::map<std::string, Value, std::less<>> values_;
};

}  // namespace platform
