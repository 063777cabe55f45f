#pragma once

#include <compare>

namespace content {

/// What a figure wears and who he is.
struct Outfit {
  enum class Role {
    Batsman,  ///< The batting side's kit with helmet, pads and gloves.
    Fielder,  ///< The fielding side's kit with a cap.
    Bowler,   ///< The same, bareheaded.
    Keeper,   ///< The same with a cap, big gloves and short pads.
    Umpire,   ///< Dark trousers and a wide-brimmed hat.
  };

  Role role = Role::Fielder;
  /// Chooses skin, hair and beard. Any number from 0 will do; neighbours look different.
  int person = 0;

  auto operator<=>(const Outfit&) const = default;
};

}  // namespace content
