#pragma once

#include <map>
#include <string>

namespace Corvane::P1 {

/// How the tap batsmen choose their shot clips.
struct BatsmanAnimationData {
  /// The shot clip for each contact zone, which is a line digit followed by a height digit.
  static const std::map<std::string, int> contactZoneToAnimIndexDictionary;
};

}  // namespace Corvane::P1
