#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <system_error>

#include "engine/device/storage.h"
#include "engine/device/toast.h"

namespace platform {

/// Writes a temporary file, syncs it and renames it over the old one. A file that is set aside
/// becomes "<name>.kept-1", "<name>.kept-2" and so on. What could not be written is held in memory
/// until it can be.
class FileStorage final : public engine::Storage {
 public:
  FileStorage(std::filesystem::path folder, std::shared_ptr<engine::Toast> toast);

  bool Exists(std::string_view name) const override;
  std::optional<std::string> Read(std::string_view name) const override;
  bool Write(std::string_view name, std::string_view bytes) override;
  bool WriteOwed() override;
  void SetAside(std::string_view name) override;
  void MoveAside(std::string_view name) override;

 private:
  /// Puts `bytes` in place of the file; the error, if that cannot be done.
  std::error_code Replace(const std::string& name, std::string_view bytes);
  static void LogWrittenAtLast(std::string_view name);
  void KeepUnderFreeName(std::string_view name) const;

  std::filesystem::path folder_;
  std::shared_ptr<engine::Toast> toast_;
  std::set<std::string> toSetAside_;
  /// The newest bytes of each file whose last write failed.
  std::map<std::string, std::string> owed_;
};

}  // namespace platform
