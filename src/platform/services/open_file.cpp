/*
 * Wraps the POSIX file calls so that errors become exceptions. Nearly all go through one helper
 * that retries interrupted calls; closing is handled apart. The object owns its descriptor from
 * construction until `Close` or the destructor.
 */
#include "platform/services/open_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>
#include <utility>

namespace platform {
namespace {

/// Makes a system call, again if a signal interrupts it.
template <class Call>
auto Checked(const char* what, Call call) {
  for (;;) {
    const auto result = call();
    if (result >= 0) return result;
    if (errno != EINTR) throw std::system_error(errno, std::generic_category(), what);
  }
}

}  // namespace

// `O_CLOEXEC` keeps the descriptor from leaking into programs the process starts. The mode bits
// matter only when the call creates the file.
OpenFile::OpenFile(const std::filesystem::path& path, int flags)
    : descriptor_(Checked(
          "open", [&] { return ::open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR); })) {}

OpenFile::~OpenFile() {
  // After `Close` the descriptor is -1 and nothing is left to do. An error here is dropped, as a
  // destructor must not throw.
  if (descriptor_ >= 0) ::close(descriptor_);
}

std::size_t OpenFile::Size() const {
  struct stat status {};
  Checked("stat", [&] { return ::fstat(descriptor_, &status); });
  return static_cast<std::size_t>(status.st_size);
}

std::string OpenFile::ReadAll(std::size_t limit) const {
  std::string bytes;
  std::array<char, 4096> block;
  const auto readBlock = [&] { return ::read(descriptor_, block.data(), block.size()); };
  while (const auto count = Checked("read", readBlock)) {
    bytes.append(block.data(), static_cast<std::size_t>(count));
    // Tested after each block, so memory use passes the limit by one block at most. With a limit
    // of 10000 the total goes 4096, 8192, 12288, and the third block throws.
    if (bytes.size() > limit) throw std::system_error(EFBIG, std::generic_category(), "read");
  }
  return bytes;
}

void OpenFile::WriteAll(std::string_view bytes) const {
  // `bytes` is captured by reference, so each call writes what is left. If 4 of 10 bytes are
  // taken, the next call offers the other 6.
  const auto writeRest = [&] { return ::write(descriptor_, bytes.data(), bytes.size()); };
  while (!bytes.empty()) bytes.remove_prefix(static_cast<std::size_t>(Checked("write", writeRest)));
}

void OpenFile::Truncate(std::size_t size) const {
  Checked("truncate", [&] { return ::ftruncate(descriptor_, static_cast<off_t>(size)); });
}

void OpenFile::Sync() const {
  Checked("sync", [&] { return ::fsync(descriptor_); });
}

void OpenFile::Close() {
  // The member becomes -1 before the result is known, so the destructor cannot close the number
  // again after a failure. An interrupted close is not retried: Linux has already released the
  // descriptor, and another thread may have reused it.
  if (::close(std::exchange(descriptor_, -1)) != 0 && errno != EINTR) {
    throw std::system_error(errno, std::generic_category(), "close");
  }
}

}  // namespace platform
