#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Whole files in the data folder, by name, written so that a crash or a full disk loses nothing.
class Storage {
 public:
  virtual ~Storage() = default;

  virtual bool Exists(std::string_view name) const = 0;

  /// The file's bytes; none if there is no such file. Throws `std::runtime_error` if there is one
  /// and it cannot be read.
  virtual std::optional<std::string> Read(std::string_view name) const = 0;

  /// Replaces the file all at once, and returns when the new bytes are on the disk. On failure the
  /// old file stays, the answer is false, and the new bytes are owed until a write of that file
  /// succeeds. The first failure of a file that is not owed yet is logged as an error and told to
  /// the player; those that follow it, until the file is written, are not.
  virtual bool Write(std::string_view name, std::string_view bytes) = 0;

  /// Tries again to write the newest bytes of each file that is owed. True if nothing is owed now.
  virtual bool WriteOwed() = 0;

  /// Spares the present file: the next `Write` first moves it to a name that is not yet taken, and
  /// logs that name. Until then it stays in place, so a run that never writes changes nothing.
  virtual void SetAside(std::string_view name) = 0;

  /// Moves the present file to a name that is not yet taken, now, and logs that name. Without such
  /// a file it does nothing. Either way, the bytes owed to that name are forgotten.
  virtual void MoveAside(std::string_view name) = 0;
};

}  // namespace engine
