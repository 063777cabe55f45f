#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/joystick.h"
#include "engine/ui/ui_rect.h"
#include "support/world_test.h"

/// A world with an empty canvas, and fingers that are placed in canvas points.
class CanvasTest : public WorldTest {
 protected:
  void Down(int finger, engine::Vec2 point) {
    world->input.PointerDown(finger, engine::Canvas::ToWindow(point));
    RunFrames();
  }
  void Move(int finger, engine::Vec2 point) {
    world->input.PointerMove(finger, engine::Canvas::ToWindow(point));
    RunFrames();
  }
  void Up(int finger) {
    world->input.PointerUp(finger);
    RunFrames();
  }
  void Tap(engine::Vec2 point) {
    Down(0, point);
    Up(0);
  }

  /// A stick in the middle of the canvas, whose pad is 200 across, that publishes `pressed` and
  /// `released`.
  engine::FixedJoystick& AddStick(EventID pressed, EventID released) {
    engine::FixedJoystick* stick = nullptr;
    canvas.BuildChild("Stick", [&](engine::SceneObject& object) {
      stick = &object.Add<engine::FixedJoystick>();
      stick->pad = engine::AddRect(object, "Pad", {}, engine::Vec2{200});
      stick->handle = engine::AddRect(stick->pad->Object(), "Handle", {}, {});
      stick->onPress = [pressed] { Publish(pressed); };
      stick->onRelease = [released] { Publish(released); };
    });
    return *stick;
  }

  engine::SceneObject& canvas =
      Build([](engine::SceneObject& object) { object.Add<engine::Canvas>(); }, "Canvas");
};

MATCHER_P(IsNearPoint, expected, "") {
  *result_listener << "(" << arg.x << ", " << arg.y << ")";
  return glm::distance(arg, expected) < 0.01f;
}
