#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Small values under text keys. They outlive the run once `Save` has been called.
///
/// A getter answers `fallback` when the key is absent or holds another kind of value.
class Preferences {
 public:
  virtual ~Preferences() = default;

  virtual bool Contains(std::string_view key) const = 0;
  virtual int Int(std::string_view key, int fallback = 0) const = 0;
  virtual float Float(std::string_view key, float fallback = 0) const = 0;
  virtual std::string Text(std::string_view key, std::string_view fallback = {}) const = 0;

  virtual void PutInt(std::string_view key, int value) = 0;
  virtual void PutFloat(std::string_view key, float value) = 0;
  virtual void PutText(std::string_view key, std::string_view value) = 0;
  virtual void Remove(std::string_view key) = 0;
  virtual void RemoveAll() = 0;

  /// Never throws. What fails to reach the disk is owed, and written again later (`Storage`).
  virtual void Save() = 0;
};

}  // namespace engine
