#pragma once

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

/// Strict readers for the save file and the level lists. Each throws where the library would
/// quietly round, wrap or guess. For source files only: the JSON header is slow to compile.
namespace Corvane {

using Json = nlohmann::ordered_json;

inline int AsInt(const Json& value) {
  const bool fits = value.is_number_unsigned() ? std::in_range<int>(value.get<std::uint64_t>())
                                               : value.is_number_integer() &&
                                                     std::in_range<int>(value.get<std::int64_t>());
  if (!fits) throw std::runtime_error("a 32-bit integer is expected");
  return value.get<int>();
}

/// The enumerator whose name `value` holds; `names` lists them from 0 up.
template <class Enum>
Enum AsEnum(const Json& value, std::span<const std::string_view> names) {
  const auto found = std::ranges::find(names, value.get_ref<const std::string&>());
  if (found == names.end()) throw std::runtime_error("a name is not one of those allowed");
  return static_cast<Enum>(found - names.begin());
}

}  // namespace Corvane
