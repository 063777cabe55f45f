#pragma once

#include <SDL.h>

#include <map>

#include "engine/scene/world.h"

namespace platform {

/// Turns SDL's events into a world's input, pause and focus. The left mouse button is one finger.
class EventTranslator {
 public:
  /// The mouse is reported in points, which a high-density display draws with several pixels.
  engine::Vec2 pixelsPerPoint{1};

  void Translate(const SDL_Event& event, engine::World& world);

 private:
  static constexpr int kMouse = 0;

  void TranslateFinger(const SDL_TouchFingerEvent& finger, engine::Input& input);
  static void TranslateWindow(const SDL_WindowEvent& event, engine::World& world);

  std::map<SDL_FingerID, int> pointerOfFinger_;
  int lastPointer_ = kMouse;
};

}  // namespace platform
