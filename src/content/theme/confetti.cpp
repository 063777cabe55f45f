/*
 * Animates a burst of paper whose positions follow from the time since the throw alone, with no
 * speed kept per piece. AddConfetti makes the pieces once. Throw sets the clock back and shows the
 * object, and OnFrame moves the pieces until the time is up, so the same pieces serve again.
 */
#include "content/theme/confetti.h"

#include <array>
#include <cmath>

#include "content/shapes/scatter.h"
#include "engine/time/game_time.h"

namespace content {

using namespace engine;

namespace {

constexpr std::array kPapers{Palette::kGold, Palette::kGold, Palette::kSky, Palette::kRed, kWhite};
constexpr float kSeconds = 2.2f;
constexpr float kShrinkSeconds = 0.5f;
/// The share of its speed that the air takes from a piece in a second, and how fast it then sinks.
constexpr float kDrag = 4.5f;
constexpr float kSinkSpeed = 210;

}  // namespace

void Confetti::Throw() {
  seconds_ = 0;
  for (const Piece& piece : pieces) piece.rect->anchoredPosition = {};
  Object().Show();
}

void Confetti::OnFrame() {
  seconds_ += kFrameSeconds;
  if (seconds_ >= kSeconds) return Object().Hide();

  // The share of the reach covered so far: quick at first, then levelling off towards 1. After
  // half a second it is about 0.89.
  const float thrown = 1 - std::exp(-kDrag * seconds_);
  // The fall starts from rest and nears kSinkSpeed as the throw dies down. After half a second a
  // piece has sunk about 63 units.
  const Vec2 sunk{0, -kSinkSpeed * (seconds_ - thrown / kDrag)};
  // Full size until 1.7 seconds, half at 1.95 and nothing at 2.2, so the pieces do not vanish
  // abruptly.
  const float size = Clamp01((kSeconds - seconds_) / kShrinkSeconds);
  for (const Piece& piece : pieces) {
    const float turn = 2 * kPi * piece.flutter * seconds_;
    piece.rect->anchoredPosition = piece.reach * thrown + sunk;
    // The height swings between 0.2 and 1 of its full size, which looks like paper tipping towards
    // its edge.
    piece.rect->Object().SetLocal({.rotation = AboutAxis(kForward, 25 * turn),
                                   .scale = Vec3{1, 0.6f + 0.4f * std::cos(turn), 1} * size});
  }
}

Confetti& AddConfetti(SceneObject& parent, Place place, int pieces) {
  // The seed is fixed, so each burst with the same arguments looks the same. Adding or reordering
  // draws below changes the whole pattern.
  Scatter scatter(1);
  SceneObject& object = AddGroup(parent, "Confetti", {place.position, {}, place.anchor});
  auto& confetti = object.Add<Confetti>();
  for (int i = 0; i < pieces; ++i) {
    const Vec2 size{scatter.Between(26, 38), scatter.Between(16, 24)};
    const UiBox& paper = AddBox(object, "Paper", {{}, size}, Flat(scatter.OneOf(kPapers), 3));
    const float angle = scatter.Between(0, kPi);
    const float strength = scatter.Between(0.35f, 1);
    // Angles cover the upper half circle, so nothing is thrown downward. The width is halved
    // because pieces go both ways: an area of 800 x 600 reaches at most 400 sideways and 600 up.
    confetti.pieces.push_back(
        {.rect = RectOf(paper.Object()),
         .reach = Vec2{std::cos(angle) / 2, std::sin(angle)} * place.size * strength,
         .flutter = scatter.Between(0.8f, 2.4f) * (i % 2 == 0 ? 1.0f : -1.0f)});
  }
  return confetti;
}

}  // namespace content
