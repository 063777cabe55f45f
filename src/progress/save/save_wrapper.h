#pragma once

#include <string>
#include <string_view>

/// The outer layer of the save file: a stream of five binary records around one text.
///
///     header       0, root id 1, header id -1, version 1, 0
///     library     12, library id 2, name
///     class        5, object id 1, class name, 1 member, its name, its type 1 (text), library id 2
///     text         6, object id 3, the text
///     end         11
///
/// A record starts with its type byte. Integers are 32-bit little-endian. A text is its length in
/// bytes, seven bits at a time and low bits first, followed by UTF-8.
struct PlayerDataSaveWrapperV1 {
  /// The JSON of a `PlayerData`.
  std::string playerDataString;

  std::string ToBytes() const;

  /// Takes these five records and nothing else, whatever the library's name. Throws
  /// `std::runtime_error` otherwise.
  static PlayerDataSaveWrapperV1 FromBytes(std::string_view bytes);
};
