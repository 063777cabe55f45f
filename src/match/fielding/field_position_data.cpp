#include "match/fielding/field_position_data.h"

#include <algorithm>
#include <string_view>

namespace Corvane::P2 {
namespace {

using Mask = FieldPositionData::Mask;

constexpr std::array<Mask, 9> kPatterns{{
    {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1},  // A: everyone on the rope
    {1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0},  // B: everyone in the ring
    {1, 0, 1, 0, 1, 0, 0, 1, 0, 1, 0, 1},  // C
    {0, 1, 0, 1, 0, 1, 1, 0, 1, 0, 1, 0},  // D
    {0, 0, 0, 0, 1, 1, 0, 0, 1, 1, 1, 1},  // E
    {0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0},  // F
    {1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1},  // G
    {1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0},  // H: the off side
    {0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1},  // I: the leg side
}};

/// One letter for each level.
constexpr std::string_view kLevelPatterns =
    "AAAA"
    "BCDEFGFHI"
    "A"
    "BCDEFGFHI"
    "BCDEFGFHI"
    "BCDEFGFHI"
    "BCDEFGFHI";

constexpr auto fieldPositonData = [] {
  std::array<Mask, kLevelPatterns.size()> masks{};
  std::ranges::transform(kLevelPatterns, masks.begin(),
                         [](char letter) { return kPatterns[letter - 'A']; });
  return masks;
}();

}  // namespace

const Mask& FieldPositionData::GetFieldPostions(int levelNumberIndex) {
  constexpr int kLast = static_cast<int>(fieldPositonData.size()) - 1;
  return fieldPositonData[std::clamp(levelNumberIndex, 0, kLast)];
}

}  // namespace Corvane::P2
