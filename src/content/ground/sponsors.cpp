/*
 * Paints the sponsors' boards into one texture, stacked as equal rows in the order of kSponsors,
 * and works out where a numbered row lies. The painting happens on the first call of
 * SponsorBoards, and later calls share the result. SponsorBoard computes from the constants alone,
 * so it may be called before the texture exists.
 */
#include "content/ground/sponsors.h"

#include <array>

#include "content/shapes/drawing.h"

namespace content {

using namespace engine;

namespace {

struct Sponsor {
  const char* name;
  const char* emblem;
  std::uint32_t ground;
  std::uint32_t lettering;
};

// An entry's index is its board number, so reordering the table changes which board a number
// shows. A name may carry colour markup, which is handed to the drawing as it stands.
constexpr std::array<Sponsor, 7> kSponsors{{
    {"PAVONIX <color=#FFC531>CRICKET</color>", "logo", 0x14275A, 0xFFFFFF},
    {"Quillow Tea", "icons/trophy", 0x12855A, 0xFFF6DC},
    {"ZORBANA AIR", "icons/star", 0x1F6FEB, 0xFFFFFF},
    {"Mangoola Fizz", "icons/ball", 0xFFC531, 0x7A2410},
    {"VOLTWICK", "icons/energy", 0x5B36A6, 0xFFFFFF},
    {"Tollowby Bank", "icons/coin", 0xF4F6FB, 0x14275A},
    {"OAKSPLICE BATS", "icons/bat", 0x0F8C9C, 0xFFFFFF},
}};

constexpr int kCount = kSponsors.size();
constexpr Vec2 kCell{768, 128};
/// Keeps the smaller mipmaps of one board clear of the next.
constexpr float kGutter = 6;

std::shared_ptr<const Texture> PaintBoards() {
  Drawing drawing{static_cast<int>(kCell.x), static_cast<int>(kCell.y) * kCount};
  Vec2 centre = kCell / 2.0f;
  for (const Sponsor& sponsor : kSponsors) {
    const Colour ground = Colour::Hex(sponsor.ground);
    drawing.Box(centre, kCell, BoxLook{Mix(ground, kWhite, 0.1f), ground.Shaded(0.88f)});
    drawing.Sprite(centre - Vec2{292, 0}, {96, 84}, sponsor.emblem);
    drawing.Text(
        centre + Vec2{52, 0}, {560, kCell.y}, sponsor.name,
        {.size = 74, .colour = Colour::Hex(sponsor.lettering), .weight = TextStyle::Weight::Black});
    centre.y += kCell.y;
  }
  return std::move(drawing).Finish();
}

}  // namespace

std::shared_ptr<const Texture> SponsorBoards() {
  static const auto texture = PaintBoards();
  return texture;
}

Rect SponsorBoard(int number) {
  const auto row = static_cast<float>(number % kCount);
  // The inset is 6 / 128 of a row at top and bottom. Number 8 wraps to row 1 and covers v from
  // about 0.150 to 0.279. The number must not be negative, since % keeps the sign.
  constexpr float kInset = kGutter / kCell.y;
  return {{0, (row + kInset) / kCount}, {1, (row + 1 - kInset) / kCount}};
}

}  // namespace content
