#pragma once

#include <string>
#include <string_view>

#include "progress/save/player_data.h"

/// The inner layer of the save file.
namespace Corvane {

/// Compact JSON. Each item ends with "$type", the name of its class.
std::string ToJson(const PlayerData& data);

/// Members may come in any order; unknown ones are passed over and missing ones keep their initial
/// values. Short lists are padded, and the inventory is never null. Throws a `std::exception` on
/// anything else: bad syntax, deep nesting, a value of the wrong kind, a class that is no item.
PlayerData PlayerDataFromJson(std::string_view text);

}  // namespace Corvane
