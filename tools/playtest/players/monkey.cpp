/*
 * Moves two fingers by chance, each through one short spell after another. During a spell Act
 * slides a pressed finger evenly from its start to its goal, or leaves a lifted one alone; when
 * the time is up, BeginSomethingElse draws the next spell.
 */
#include "playtest/players/monkey.h"

#include "engine/ui/canvas.h"

namespace playtest {
namespace {

using engine::Vec2;

constexpr float kShortestSeconds = 0.05f;
constexpr float kLongestSeconds = 0.5f;
/// Along each axis, in canvas units.
constexpr float kLongestDrag = 400;
constexpr float kShareOfTaps = 0.3f;
constexpr float kShareOfLifts = 0.6f;

}  // namespace

Monkey::Monkey(Driver& driver, std::uint64_t seed)
    : driver_(driver), chance_(seed), paws_{{{{driver, 1}}, {{driver, 2}}}} {}

void Monkey::Act() {
  for (Paw& paw : paws_) {
    const auto elapsed = static_cast<float>(driver_.Time() - paw.start);
    if (elapsed >= paw.seconds) {
      BeginSomethingElse(paw);
    } else if (paw.finger.IsDown()) {
      paw.finger.Touch(engine::Lerp(paw.from, paw.to, elapsed / paw.seconds));
    }
  }
}

void Monkey::BeginSomethingElse(Paw& paw) {
  paw.start = driver_.Time();
  paw.seconds = chance_.Real(kShortestSeconds, kLongestSeconds);
  // A lifted finger rests for the seconds just drawn; one that stays down starts its new drag from
  // the last goal.
  if (paw.finger.IsDown() && chance_.Real() < kShareOfLifts) return paw.finger.Lift();

  const Vec2 window = driver_.World().input.windowSize;
  paw.from = paw.finger.IsDown() ? paw.to : window * Vec2{chance_.Real(), chance_.Real()};
  // The press is dropped, and the finger stays up for this spell before another spot is drawn.
  if (!paw.finger.IsDown() && forbidden_ && forbidden_->Contains(paw.from)) return;

  // With a reach of 0 the goal equals the start, so the finger holds still.
  const float reach = chance_.Real() < kShareOfTaps ? 0 : kLongestDrag;
  paw.to = paw.from +
           Vec2{chance_.Real(-1, 1), chance_.Real(-1, 1)} * reach * engine::Canvas::ScaleFactor();
  paw.finger.Touch(paw.from);
}

void Monkey::LiftFingers() {
  for (Paw& paw : paws_) paw.finger.Lift();
}

}  // namespace playtest
