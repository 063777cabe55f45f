#pragma once

#include "content/figures/outfit.h"
#include "content/figures/sculpture.h"

namespace content::sculpt {

/// The colours and cut of a side's clothes.
struct Kit {
  Paint shirt;
  Paint yoke;  ///< Shoulders and sleeves.
  Paint trim;  ///< Collar, cuffs, chest band and trouser stripe.
  Paint trousers;
  Paint headgear;
  Paint shoes;
  bool longSleeves;
};

/// What tells one person from another.
struct Looks {
  enum class Beard { None, Moustache, Full };

  Paint skin;
  Paint hair;
  Beard beard;
};

Kit KitOf(Outfit::Role role);
Looks LooksOf(int person);

/// The paint a share `t` of the way from `from` to `to`.
Paint Blend(Paint from, Paint to, float t);

inline constexpr Paint kChalk = 0xF7F8FA;
inline constexpr Paint kCharcoal = 0x1B1D26;

}  // namespace content::sculpt
