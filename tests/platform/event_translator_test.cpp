/*
 * Checks how SDL window events become the world's pointer events and its pause state. Each test
 * feeds hand-made events to the translator and runs a frame, after which the world's input holds
 * what arrived.
 */
#include "platform/sdl/event_translator.h"

#include "platform/sdl/subsystem.h"
#include "support/world_test.h"

namespace {

using namespace engine;
using Kind = PointerEvent::Kind;

class WindowEvents : public WorldTest {
 protected:
  void Finger(Uint32 type, SDL_FingerID finger, Vec2 share) {
    translator.Translate({.tfinger{.type = type, .fingerId = finger, .x = share.x, .y = share.y}},
                         *world);
  }
  void Window(Uint8 what) {
    translator.Translate({.window{.type = SDL_WINDOWEVENT, .event = what}}, *world);
  }

  // Must stay above video: members are initialised in order, and SDL reads the driver hint when
  // its video part starts.
  const bool needsNoDisplay =
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  platform::SdlSubsystem video{SDL_INIT_VIDEO};
  platform::EventTranslator translator;
};

TEST_F(WindowEvents, FingersAndTheMouseAreSeparatePointersInPixels) {
  translator.pixelsPerPoint = Vec2{2};
  Finger(SDL_FINGERDOWN, 0, {0.5f, 0.5f});
  Finger(SDL_FINGERDOWN, 7, {0.25f, 0});
  translator.Translate({.button{.type = SDL_MOUSEBUTTONDOWN, .button = 1, .x = 10, .y = 20}},
                       *world);
  Finger(SDL_FINGERUP, 0, {0.5f, 0.5f});
  RunFrames();

  const auto& events = world->input.PointerEvents();
  ASSERT_EQ(events.size(), 4u);
  // Fingers report shares of the window, so a half of each side is its centre in pixels. The mouse
  // reports points, and 10, 20 at two pixels a point becomes 20, 40.
  EXPECT_EQ(events[0].position, Vec2(960, 540));
  EXPECT_EQ(events[2].position, Vec2(20, 40));
  EXPECT_EQ(std::set({events[0].id, events[1].id, events[2].id}).size(), 3u);
  EXPECT_EQ(events[3].kind, Kind::Up);
  EXPECT_EQ(events[3].id, events[0].id);
}

TEST_F(WindowEvents, MinimisingPausesAndLetsGoOfEveryFinger) {
  Finger(SDL_FINGERDOWN, 1, {0.5f, 0.5f});
  // This frame takes in the press, so that the later frame holds the cancellation alone.
  RunFrames();
  Window(SDL_WINDOWEVENT_MINIMIZED);
  EXPECT_TRUE(world->IsPaused());
  Window(SDL_WINDOWEVENT_RESTORED);
  RunFrames();
  ASSERT_EQ(world->input.PointerEvents().size(), 1u);
  EXPECT_EQ(world->input.PointerEvents()[0].kind, Kind::Cancel);
}

}  // namespace
