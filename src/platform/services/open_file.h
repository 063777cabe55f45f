#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

/// A file descriptor whose every call is checked: a failure throws `std::system_error`.
class OpenFile {
 public:
  /// `flags` are those of open(2). A new file is private to the user.
  OpenFile(const std::filesystem::path& path, int flags);
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile();

  std::size_t Size() const;
  /// Also throws if there is more than `limit` bytes.
  std::string ReadAll(std::size_t limit) const;
  void WriteAll(std::string_view bytes) const;
  void Truncate(std::size_t size) const;
  /// Returns when what was written is on the disk.
  void Sync() const;
  /// Some file systems report a failed write only here.
  void Close();

 private:
  int descriptor_;
};

}  // namespace platform
