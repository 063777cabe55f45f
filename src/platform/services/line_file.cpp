/*
 * Appends lines to a size-bounded file. Each append first moves a full file out of the way, then
 * opens the path afresh, writes the line with its newline and lets the descriptor go. Between
 * calls only the failure flag is remembered.
 */
#include "platform/services/line_file.h"

#include <fcntl.h>
#include <fmt/core.h>

#include <system_error>

#include "engine/device/log.h"
#include "platform/services/open_file.h"

namespace platform {
namespace {

constexpr int kAppend = O_WRONLY | O_CREAT | O_APPEND;

void AppendWhole(const OpenFile& file, std::string_view bytes) {
  // The size is taken before writing so that a write that stops half-way can be cut back to it.
  // Otherwise the next line would be glued to the fragment.
  const std::size_t sizeBefore = file.Size();
  try {
    file.WriteAll(bytes);
  } catch (const std::system_error&) {
    file.Truncate(sizeBefore);
    throw;
  }
}

}  // namespace

bool LineFile::CanOpen() const {
  try {
    OpenFile(path_, kAppend).Close();
    return true;
  } catch (const std::system_error&) {
    return false;
  }
}

void LineFile::Append(const std::string& line) {
  try {
    MakeRoomFor(line.size() + 1);
    AppendWhole(OpenFile(path_, kAppend), line + '\n');
    failing_ = false;
  } catch (const std::system_error& error) {
    // The flag's old value decides, so a second failure in a row returns silently. A successful
    // append clears it, and the next failure is logged again.
    if (std::exchange(failing_, true)) return;
    engine::Log::Error(fmt::format("LineFile, cannot append to {}: {}", path_.filename().string(),
                                   error.code().message()));
  }
}

void LineFile::MakeRoomFor(std::size_t bytes) const {
  std::error_code missing;
  const auto size = std::filesystem::file_size(path_, missing);
  // A file whose size cannot be read counts as having room. With a bound of 1048576 and a size of
  // 1048570, 6 more bytes still fit and 7 cause the rename.
  if (!missing && size + bytes > mostBytes_) {
    std::filesystem::rename(path_, path_.string() + ".old");
  }
}

}  // namespace platform
