#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <utility>

namespace platform {

/// A file that grows by whole lines up to a bound. When it is full it becomes "<name>.old",
/// replacing the one before, and a new one begins.
class LineFile {
 public:
  explicit LineFile(std::filesystem::path path, std::size_t mostBytes = 1 << 20)
      : path_(std::move(path)), mostBytes_(mostBytes) {}

  /// Whether the file can be made or opened for writing. Any thread may ask.
  bool CanOpen() const;

  /// A line that cannot be written is dropped whole. Only the first of a row of failures is logged.
  void Append(const std::string& line);

 private:
  void MakeRoomFor(std::size_t bytes) const;

  const std::filesystem::path path_;
  const std::size_t mostBytes_;
  bool failing_ = false;
};

}  // namespace platform
