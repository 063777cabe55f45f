#pragma once

#include "engine/ui/canvas.h"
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

  engine::SceneObject& canvas =
      Build([](engine::SceneObject& object) { object.Add<engine::Canvas>(); }, "Canvas");
};

MATCHER_P(IsNearPoint, expected, "") {
  *result_listener << "(" << arg.x << ", " << arg.y << ")";
  return glm::distance(arg, expected) < 0.01f;
}
