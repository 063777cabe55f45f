/*
 * Wraps the player's JSON in a fixed binary frame and unwraps it again. One function lists the
 * layout and runs with either a writer, which appends each item, or a reader, which demands the
 * same item in the same place, so a change to the layout reaches both directions. Two texts may
 * differ on reading: the library name, which is dropped, and the JSON, which is kept.
 */
#include "progress/save/save_wrapper.h"

#include <cstdint>
#include <stdexcept>
#include <utility>

namespace {

enum Record : std::uint8_t { kHeader = 0, kClass = 5, kText = 6, kEnd = 11, kLibrary = 12 };

constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;
constexpr std::int32_t kTextId = 3;
constexpr std::uint8_t kTextMember = 1;
constexpr std::string_view kLibraryName = "PavonixCricket";

/// About a hundred times what we write.
constexpr std::size_t kMaxTextBytes = 256 * 1024;
// Stops a length padded with empty groups, such as 80 80 80 and so on, which stays at 0 and would
// never reach the size limit.
constexpr int kMaxLengthBytes = 5;

class Writer {
 public:
  void Byte(std::uint8_t value) { bytes_.push_back(static_cast<char>(value)); }

  void Int(std::int32_t value) {
    // Lowest byte first: 1 becomes 01 00 00 00, and -1 becomes four bytes of FF.
    for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<std::uint8_t>(value >> shift));
  }

  void Name(std::string_view text) {
    std::size_t length = text.size();
    // The length goes out in groups of 7 bits, lowest first, with the top bit set while more
    // follow: 300 becomes AC 02. The cast drops the bits above the low byte.
    for (; length >= 0x80; length >>= 7) Byte(static_cast<std::uint8_t>(length | 0x80));
    Byte(static_cast<std::uint8_t>(length));
    bytes_ += text;
  }

  void Text(std::string_view text) { Name(text); }

  std::string Finish() { return std::move(bytes_); }

 private:
  std::string bytes_;
};

/// The writer's mirror: `Byte`, `Int` and `Name` insist on the value given, `Text` takes any.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : rest_(bytes) {}

  void Byte(std::uint8_t expected) { Require(NextByte() == expected); }

  void Int(std::int32_t expected) {
    for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<std::uint8_t>(expected >> shift));
  }

  void Name(std::string_view expected) { Require(Next(NextLength()) == expected); }
  // The result is a view into the input, valid only as long as those bytes are.
  void Text(std::string_view& text) { text = Next(NextLength()); }
  void Finish() const { Require(rest_.empty()); }

 private:
  static void Require(bool holds) {
    if (!holds) throw std::runtime_error("The save file holds a record that does not belong there");
  }

  std::string_view Next(std::size_t count) {
    // Checked first because `substr` would silently return fewer bytes and `remove_prefix` past
    // the end is undefined.
    if (count > rest_.size()) throw std::runtime_error("The save file ends too early");
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return taken;
  }

  std::uint8_t NextByte() { return static_cast<std::uint8_t>(Next(1)[0]); }

  std::size_t NextLength() {
    std::uint64_t length = 0;
    for (int i = 0; i < kMaxLengthBytes; ++i) {
      const std::uint8_t byte = NextByte();
      // Widened before the shift, since the fifth group is moved by 28 bits and would not fit in
      // 32.
      length |= std::uint64_t{byte & 0x7Fu} << (7 * i);
      // Leaves the loop for the throw below, so an oversized length is refused before any of its
      // text is taken.
      if (length > kMaxTextBytes) break;
      if (byte < 0x80) return static_cast<std::size_t>(length);
    }
    throw std::runtime_error("The save file holds a text that is too long");
  }

  std::string_view rest_;
};

/// The layout, once for both directions.
template <class Stream>
void Transfer(Stream& stream, std::string_view& text) {
  stream.Byte(kHeader);
  for (const std::int32_t value : {kRootId, -1, 1, 0}) stream.Int(value);

  // A local variable, because the reader's `Text` overwrites its argument; the name read is not
  // compared.
  std::string_view libraryName = kLibraryName;
  stream.Byte(kLibrary);
  stream.Int(kLibraryId);
  stream.Text(libraryName);

  stream.Byte(kClass);
  stream.Int(kRootId);
  stream.Name("PlayerDataSaveWrapperV1");
  stream.Int(1);
  stream.Name("playerDataString");
  stream.Byte(kTextMember);
  stream.Int(kLibraryId);

  stream.Byte(kText);
  stream.Int(kTextId);
  stream.Text(text);

  stream.Byte(kEnd);
}

}  // namespace

std::string PlayerDataSaveWrapperV1::ToBytes() const {
  Writer writer;
  std::string_view text = playerDataString;
  Transfer(writer, text);
  return writer.Finish();
}

PlayerDataSaveWrapperV1 PlayerDataSaveWrapperV1::FromBytes(std::string_view bytes) {
  Reader reader(bytes);
  std::string_view text;
  Transfer(reader, text);
  // Bytes left over after the end record make the file invalid.
  reader.Finish();
  // Copied into a string of its own, because `text` still points into the caller's bytes.
  return {std::string(text)};
}
