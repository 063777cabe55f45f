/*
 * Holds the fixed palettes from which figures are coloured and looks them up by role or by person
 * number. Both lookups return copies, so a caller may alter its kit without touching the tables.
 * Blend mixes further shades from these paints for the sculpting code.
 */
#include "content/figures/kit.h"

#include <array>
#include <cmath>

namespace content::sculpt {
namespace {

constexpr Kit kBattingKit{.shirt = 0x1F6FEB,
                          .yoke = 0x1748B0,
                          .trim = 0xFFC531,
                          .trousers = 0x1A56C8,
                          .headgear = 0x16307A,
                          .shoes = kChalk,
                          .longSleeves = false};
/// The red ball is seen against the keeper's shirt, so that is nowhere near red.
constexpr Kit kFieldingKit{.shirt = 0xFFC928,
                           .yoke = 0xFFB414,
                           .trim = 0x55298A,
                           .trousers = 0x4A2470,
                           .headgear = 0x55298A,
                           .shoes = kChalk,
                           .longSleeves = false};
constexpr Kit kUmpireKit{.shirt = kChalk,
                         .yoke = kChalk,
                         .trim = 0x39425C,
                         .trousers = 0x232838,
                         .headgear = 0xF4EFDF,
                         .shoes = kChalk,
                         .longSleeves = true};

// Neighbouring entries differ in skin and hair, the last and first included, since LooksOf wraps
// round.
constexpr std::array<Looks, 7> kPeople{{
    {0xD9A074, 0x2A1B14, Looks::Beard::None},
    {0x8D5A3B, 0x15110F, Looks::Beard::Full},
    {0xF0C19E, 0x8A5A2B, Looks::Beard::None},
    {0xB97C50, 0x1C1512, Looks::Beard::Moustache},
    {0x6E452E, 0x120F0E, Looks::Beard::None},
    {0xEDB994, 0xB8863F, Looks::Beard::Full},
    {0xC68B5E, 0x3A281C, Looks::Beard::None},
}};

}  // namespace

// Fielder, bowler and keeper share one kit; the keeper differs here by his long sleeves.
Kit KitOf(Outfit::Role role) {
  if (role == Outfit::Role::Batsman) return kBattingKit;
  if (role == Outfit::Role::Umpire) return kUmpireKit;
  Kit kit = kFieldingKit;
  kit.longSleeves = role == Outfit::Role::Keeper;
  return kit;
}

// Wraps round the table: person 9 gets entry 2. A negative number turns into a large unsigned one
// and still lands inside the table.
Looks LooksOf(int person) { return kPeople[static_cast<std::size_t>(person) % kPeople.size()]; }

// Mixes each 8-bit channel on its own: chalk to charcoal at 0.5 gives 0x898B90. Keep `t` within 0
// to 1, as a channel beyond 255 or below 0 would spill into its neighbours.
Paint Blend(Paint from, Paint to, float t) {
  Paint mixed = 0;
  for (const int shift : {0, 8, 16}) {
    const float channel = std::lerp(static_cast<float>(from >> shift & 0xFF),
                                    static_cast<float>(to >> shift & 0xFF), t);
    mixed |= static_cast<Paint>(std::lround(channel)) << shift;
  }
  return mixed;
}

}  // namespace content::sculpt
