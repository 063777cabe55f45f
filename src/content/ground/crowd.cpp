/*
 * Paints a block of 12 by 7 seats as a flat picture, from back to front. CrowdBlock lays the
 * terrace and the aisle steps, then goes down the rows, drawing a row's seats before its people,
 * so that a lower row covers what hangs down from the one above, and ends with a thin haze. The
 * random choices come from one Scatter, shared by reference with the Spectators, so the picture
 * depends on the order of the draws: one more or one fewer changes the people painted after it.
 */
#include "content/ground/crowd.h"

#include <array>

#include "content/shapes/drawing.h"
#include "content/shapes/scatter.h"

namespace content {

using namespace engine;

namespace {

constexpr int kSeats = 12;
constexpr int kRows = 7;
constexpr Vec2 kSeat{50, 58};
constexpr float kHalfAisle = 20;
// Texels above the first row. Its necks sit at about 34 + 0.4 * 58 = 57, and a raised hand reaches
// some 29 above the neck.
constexpr float kHeadroom = 34;
// Comes to 640 by 440, whole numbers, so the casts to int in CrowdBlock lose nothing.
constexpr Vec2 kBlock{kSeats * kSeat.x + 2 * kHalfAisle, kHeadroom + kRows* kSeat.y};

constexpr Colour kTerrace = Colour::Hex(0x27365E);
constexpr Colour kSeatPlastic = Colour::Hex(0x2F66C4);
constexpr Colour kStep = Colour::Hex(0xBCC5D6);
/// Softens the whole block, so that the players and the ball stand out against it.
constexpr Colour kHaze = Colour::Hex(0xA9C4F0).WithAlpha(0.07f);
constexpr Colour kFeatures = Colour::Hex(0x2A1A18).WithAlpha(0.8f);

// The array's length is part of its type, so the lists in kSupporters must be equally long to fit
// in one std::array.
template <class... Rgb>
constexpr auto Palette(Rgb... rgb) {
  return std::array{Colour::Hex(rgb)...};
}

constexpr auto kShirts =
    Palette(0x2F7BEF, 0x1F57C0, 0x62B3F5, 0xFFC531, 0xFFDF7A, 0xF6F7FB, 0xDDE4F0, 0xF7893B,
            0x8458C8, 0xE5585D, 0x35BE86, 0xF28FB4, 0x27B5BD);
/// Supporters sit together, which from across the ground turns a speckle into blocks of colour.
constexpr std::array kSupporters{
    Palette(0x2F7BEF, 0x1F57C0, 0x4A97F2), Palette(0xFFC531, 0xF5B52A, 0xFFD75E),
    Palette(0x62B3F5, 0x8CCBFA, 0x2F7BEF), Palette(0xF7893B, 0xF2742E, 0x8458C8)};
constexpr float kSupportersShare = 0.62f;
constexpr auto kSkins = Palette(0xF4CBA6, 0xE7B48A, 0xD59C6C, 0xC0855A, 0xA06A44, 0x7C4F33);
constexpr auto kHairs = Palette(0x1E1816, 0x1E1816, 0x33231B, 0x5A3822, 0xB98A45, 0xC9C9CF);
constexpr auto kFlags = Palette(0x1F6FEB, 0x1F6FEB, 0xFFC531, 0xF7893B);

// The order counts: PaintHead opens the mouth for whatever comes after Clapping.
enum class Doing { Watching, Clapping, Waving, Cheering, Flag, Placard };
// Repeats serve as weights: of 15 entries, 8 watch, 3 clap, 2 wave and 2 cheer.
constexpr std::array kDoings{Doing::Watching, Doing::Watching, Doing::Watching, Doing::Watching,
                             Doing::Watching, Doing::Watching, Doing::Watching, Doing::Watching,
                             Doing::Clapping, Doing::Clapping, Doing::Clapping, Doing::Waving,
                             Doing::Waving,   Doing::Cheering, Doing::Cheering};

/// Paints one person; his measures are texels from the base of his neck, at average build.
class Spectator {
 public:
  // The members draw from `scatter` in the order of their declarations below, so moving a field
  // changes the crowd. A flag comes up 3.5 times in 100, and a placard 2.5 times in 100 of the
  // rest.
  Spectator(Drawing& drawing, Scatter& scatter, Vec2 seat, Colour shirt)
      : drawing_(drawing),
        scatter_(scatter),
        doing_(scatter.Chance(0.035f)   ? Doing::Flag
               : scatter.Chance(0.025f) ? Doing::Placard
                                        : scatter.OneOf(kDoings)),
        build_{scatter.Between(0.9f, 1.06f)},
        neck_{seat.x + scatter.Between(-5, 5), seat.y + scatter.Between(-4, 6)},
        shirt_(shirt),
        skin_(scatter.OneOf(kSkins)),
        side_(scatter.Chance(0.5f) ? 1 : -1) {}

  void Paint() {
    const bool longHair = scatter_.Chance(0.3f);
    const Colour hair = scatter_.OneOf(kHairs);
    const Vec2 head{scatter_.Between(-2, 2), -13};
    if (longHair) Part(head + Vec2{0, 4}, {27, 31}, hair, 12);
    // Hangs from the neck to 64 below. At most it ends 64 * 1.06 + 6, about 74, below the seat's
    // point, and the next row's seat backs, which start at 69, cover the end.
    drawing_.Box(At({0, 32}), Vec2{38, 64} * build_,
                 BoxLook{shirt_.Shaded(1.06f), Mix(shirt_, kTerrace, 0.55f), 12});
    if (scatter_.Chance(0.3f)) Part({0, 17}, {36, 6}, scatter_.OneOf(kShirts), 1);
    Part({0, -1}, {10, 11}, skin_.Shaded(0.82f), 5);
    PaintHead(head, hair);
    PaintArms();
  }

 private:
  // Mirrors the whole person by side_ and scales him about his neck. Sizes don't pass through
  // here, so Part scales them itself.
  Vec2 At(Vec2 offset) const { return neck_ + Vec2{offset.x * side_, offset.y} * build_; }

  void Part(Vec2 offset, Vec2 size, Colour colour, float radius) {
    drawing_.Box(At(offset), size * build_, colour, radius);
  }

  void PaintHead(Vec2 head, Colour hair) {
    const bool hat = scatter_.Chance(0.28f);
    const Colour crown = hat ? scatter_.OneOf(kShirts) : hair;
    // The crown starts 6 texels higher than the face, which is painted over it, so that much shows
    // above the forehead.
    Part(head + Vec2{0, -4}, {23, 21}, crown, 11);
    drawing_.Box(At(head + Vec2{0, 2}), Vec2{20, 21} * build_,
                 BoxLook{skin_, skin_.Shaded(0.92f), 9});
    // A brim, at 29, is wider than the face's 20; a fringe, at 17, stays within it and sits a
    // little to one side.
    Part(head + Vec2{hat ? 0 : 2, -7}, hat ? Vec2{29, 5} : Vec2{17, 6}, crown.Shaded(0.88f), 3);
    if (scatter_.Chance(0.18f)) {
      Part(head + Vec2{0, 0.5f}, {17, 5}, kFeatures, 2);
    } else {
      for (const float x : {-4.2f, 4.2f}) Part(head + Vec2{x, 0.5f}, {2.6f, 3}, kFeatures, 2);
    }
    const bool shouts = doing_ > Doing::Clapping;
    Part(head + Vec2{0, 7}, {6, shouts ? 4.5f : 1.6f}, kFeatures.WithAlpha(0.55f), 3);
  }

  /// `side` is 1 or -1, and mirrors the elbow and the hand.
  void Arm(float side, Vec2 elbow, Vec2 hand) {
    // Mirrors within the person, and At then mirrors the person, so side 1 falls on the picture's
    // left when side_ is -1.
    const Vec2 mirror{side, 1};
    drawing_.Stroke(At(Vec2{16, 8} * mirror), At(elbow * mirror), 10, shirt_.Shaded(0.88f));
    drawing_.Stroke(At(elbow * mirror), At(hand * mirror), 7.5f, skin_.Shaded(0.96f));
  }

  void PaintArms() {
    const auto resting = [this](float side) { Arm(side, {20, 24}, {11, 39}); };
    const auto raised = [this](float side) {
      Arm(side, {23, -7}, {scatter_.Between(18, 28), -29});
    };
    for (const float side : {-1.0f, 1.0f}) {
      if (doing_ == Doing::Clapping) {
        // The hands end 3 either side of the middle, closer together than the stroke's width of
        // 7.5, so they meet.
        Arm(side, {19, 25}, {3, 13});
      } else if (doing_ == Doing::Cheering || doing_ == Doing::Placard ||
                 (doing_ != Doing::Watching && side > 0)) {
        raised(side);
      } else {
        resting(side);
      }
    }
    if (doing_ == Doing::Flag) PaintFlag();
    if (doing_ == Doing::Placard) PaintPlacard();
  }

  void PaintFlag() {
    // At mirrors places but not angles, so the tilt has to change sign with side_ here.
    const float tilt = side_ * scatter_.Between(-4, 12);
    drawing_.Stroke(At({22, -24}), At({24, -66}), 2.5f, kWhite);
    // Centred at -1 and 48 wide, the cloth ends at 23, on the pole, which leans from 22 to 24.
    drawing_.Box(At({-1, -53}), {48, 30}, scatter_.OneOf(kFlags), 2, tilt);
    drawing_.Box(At({-1, -53}), {48, 8}, kWhite, 1, tilt);
  }

  void PaintPlacard() {
    const float tilt = scatter_.Between(-9, 9);
    const Vec2 size{48, 38};
    const bool six = scatter_.Chance(0.5f);
    drawing_.Box(At({0, -46}), size, six ? Colour::Hex(0xFFD84D) : kWhite, 3, tilt);
    drawing_.Text(At({0, -46}), size, six ? "6" : "4",
                  {.size = 36, .colour = kTerrace, .weight = TextStyle::Weight::Black}, tilt);
  }

  Drawing& drawing_;
  Scatter& scatter_;
  Doing doing_;
  float build_;
  Vec2 neck_;
  Colour shirt_;
  Colour skin_;
  float side_;
};

// The steps are centred on the picture's side edges, which cut off half of their 40 texels; two
// blocks side by side make a whole aisle. Fifteen steps are two for each row and one for the
// headroom, about 29 high.
void PaintAisles(Drawing& drawing) {
  constexpr int kSteps = 2 * kRows + 1;
  constexpr float kRise = kBlock.y / kSteps;
  for (int step = 0; step < kSteps; ++step) {
    for (const float x : {0.0f, kBlock.x}) {
      drawing.Box({x, (static_cast<float>(step) + 0.5f) * kRise}, {2 * kHalfAisle, kRise},
                  BoxLook{kStep, kStep.Shaded(0.72f)});
    }
  }
}

}  // namespace

std::shared_ptr<const Texture> CrowdBlock(std::uint32_t seed) {
  Scatter scatter{seed};
  Drawing drawing{static_cast<int>(kBlock.x), static_cast<int>(kBlock.y)};
  drawing.Box(kBlock / 2.0f, kBlock, kTerrace);
  PaintAisles(drawing);
  for (int row = 0; row < kRows; ++row) {
    // Gives the point that a neck is placed around: for seat 0 of row 0 it is (20 + 25, 34 +
    // 23.2).
    const auto seatAt = [row](int seat) {
      return Vec2{kHalfAisle, kHeadroom} + (Vec2(seat, row) + Vec2{0.5f, 0.4f}) * kSeat;
    };
    // The row's seats are finished before its first person, or the next seat would paint over his
    // arm.
    for (int seat = 0; seat < kSeats; ++seat) {
      drawing.Box(seatAt(seat) + Vec2{0, 40}, {kSeat.x - 5, kSeat.y},
                  BoxLook{kSeatPlastic, kTerrace, 9});
    }
    for (int seat = 0; seat < kSeats; ++seat) {
      // The remainder picks the block's group, so seeds 0 and 4 share their supporters' colours.
      const Colour shirt = scatter.Chance(kSupportersShare)
                               ? scatter.OneOf(kSupporters[seed % kSupporters.size()])
                               : scatter.OneOf(kShirts);
      // The shirt is already drawn by now, even for a seat that stays empty, as about 6 in 100 do.
      if (scatter.Chance(0.94f)) Spectator{drawing, scatter, seatAt(seat), shirt}.Paint();
    }
  }
  drawing.Box(kBlock / 2.0f, kBlock, kHaze);
  return std::move(drawing).Finish();
}

}  // namespace content
