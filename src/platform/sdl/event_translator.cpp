/*
 * Sorts SDL's events by type into pointer, wheel and key calls on the world's input, and into its
 * pause and focus. Positions are handed on in pixels: the mouse's are scaled by `pixelsPerPoint`
 * and a finger's by `windowSize`, so both must be up to date before Translate is called. A finger
 * on a touch screen keeps one pointer number until it lifts, and that number is never the mouse's.
 */
#include "platform/sdl/event_translator.h"

#include "engine/audio/audio_output.h"

namespace platform {

using namespace engine;

namespace {

void SetInBackground(World& world, bool inBackground) {
  // One change can bring two events, such as minimised and hidden. The second finds the world
  // already in that state and leaves sound and focus alone.
  if (world.IsPaused() == inBackground) return;
  if (auto* sound = FindDevice<AudioOutput>()) sound->SetPaused(inBackground);
  world.SetPaused(inBackground);
  world.SetFocused(!inBackground);
}

}  // namespace

void EventTranslator::Translate(const SDL_Event& event, World& world) {
  Input& input = world.input;
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      input.PointerDown(kMouse, Vec2(event.button.x, event.button.y) * pixelsPerPoint);
      break;
    case SDL_MOUSEMOTION:
      input.PointerMove(kMouse, Vec2(event.motion.x, event.motion.y) * pixelsPerPoint);
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) input.PointerUp(kMouse);
      break;
    case SDL_MOUSEWHEEL:
      // SDL counts y away from the player and x to the right, so one notch towards the player
      // gives 0 - (-1) = 1, the same as one to the right.
      input.TurnWheel(event.wheel.preciseX - event.wheel.preciseY);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      TranslateFinger(event.tfinger, input);
      break;
    case SDL_KEYDOWN:
      input.KeyDown(SDL_GetKeyName(event.key.keysym.sym));
      break;
    case SDL_KEYUP:
      input.KeyUp(SDL_GetKeyName(event.key.keysym.sym));
      break;
    case SDL_WINDOWEVENT:
      TranslateWindow(event.window, world);
      break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
      SetInBackground(world, event.type == SDL_APP_WILLENTERBACKGROUND);
      break;
    default:
      break;
  }
}

void EventTranslator::TranslateFinger(const SDL_TouchFingerEvent& finger, Input& input) {
  // A laptop's touch pad reports fingers too, but it is already the mouse.
  const SDL_TouchDeviceType kind = SDL_GetTouchDeviceType(finger.touchId);
  if (kind == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || kind == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) {
    return;
  }
  // A known finger keeps its number and a new one takes the next. Numbers are not used again: with
  // fingers 1 and 2 down, lifting 1 and touching again gives 3.
  const auto [entry, isNew] = pointerOfFinger_.try_emplace(finger.fingerId, lastPointer_ + 1);
  if (isNew) ++lastPointer_;
  // SDL reports a finger as a fraction of the window: 0.5 across a width of 1280 is pixel 640.
  const Vec2 position = Vec2(finger.x, finger.y) * input.windowSize;
  if (finger.type == SDL_FINGERDOWN) {
    input.PointerDown(entry->second, position);
  } else if (finger.type == SDL_FINGERMOTION) {
    input.PointerMove(entry->second, position);
  } else {
    input.PointerUp(entry->second);
    // SDL may give a later touch the same id, which must then count as a new finger.
    pointerOfFinger_.erase(entry);
  }
}

void EventTranslator::TranslateWindow(const SDL_WindowEvent& event, World& world) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      SetInBackground(world, true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      SetInBackground(world, false);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // Losing the focus alone does not pause, as the window may still be in view.
      world.SetFocused(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
      break;
    default:
      break;
  }
}

}  // namespace platform
