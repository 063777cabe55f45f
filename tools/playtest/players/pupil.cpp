/*
 * Plays through the tutorial one stage at a time. The subscription updates stage_ while frames
 * run, and PlayTo does what the present stage asks, then runs on until that value changes.
 */
#include "playtest/players/pupil.h"

#include "tutorial/stages.h"

namespace playtest {

using namespace engine;
namespace Stages = Corvane::Stages;

Pupil::Pupil(Driver& driver)
    : driver_(driver),
      thumb_(driver, 1),
      subscription_(driver.Observe([this](EventID event, const Payload& payload) {
        if (event == EventID::TUTORIAL_STAGE_START) stage_ = Stages::Of(payload);
      })) {}

void Pupil::PlayTo(int stage) {
  while (stage_ < stage) {
    // A copy, since stage_ may move on during the calls below; RunUntil then returns at once.
    const int present = stage_;
    // Ends the walk of the stage before, as WalkToTheTarget leaves the thumb pressed.
    thumb_.Lift();
    driver_.Step();
    if (present == Stages::kFirstWalk || present == Stages::kSecondWalk) WalkToTheTarget();
    if (Stages::TeachesAShot(present)) TapAsTold();
    driver_.RunUntil([&] { return stage_ != present; }, "the next stage");
  }
}

void Pupil::WalkToTheTarget() {
  const SceneObject& first = driver_.Where("WalkTarget1");
  const SceneObject& target = first.IsShown() ? first : driver_.Where("WalkTarget2");
  const Vec3 way = target.Position() - driver_.Where("Striker").FindDescendant("Hips")->Position();
  // The off side is on the left of the screen, and the bowler's end at the bottom.
  const Vec2 push = glm::normalize(Vec2{-way.x, way.z});
  const Rect stick = driver_.FindUi("FixedJoystick_PlayerMovement").value().rect;
  // Just inside the rim: on a stick 200 pixels wide, a sideways push lands 90 from the centre.
  thumb_.Touch(stick.Centre() + push * stick.Size() * 0.45f);
}

void Pupil::TapAsTold() {
  driver_.AwaitUi("InstructionText");
  // Any text without that ending is taken to mean left.
  const bool toTheRight = driver_.FindUi("InstructionText")->text.ends_with("Right");
  driver_.Click(toTheRight ? "OnRightButtonClick" : "OnLeftButtonClick");
}

}  // namespace playtest
