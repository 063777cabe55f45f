/*
 * Brings the game to chosen moments and returns what it shows as pictures, leaving the saving to
 * the caller. The match and swipe pictures first look for a six with the drive, then replay that
 * match up to a time counted from the contact. The career and tutorial pictures each run a studio
 * of their own, with the expert or the pupil at play.
 */
#include "record/stills.h"

#include <algorithm>

#include "content/theme/widgets.h"
#include "content/tutorial/gestures.h"
#include "engine/ui/canvas.h"
#include "playtest/players/pupil.h"
#include "record/highlights.h"
#include "tutorial/stages.h"

namespace record {
namespace {

using namespace engine;
using namespace content;

constexpr glm::ivec2 kSize{1280, 720};
constexpr int kLevelsWon = 3;
/// Until a screen's entrance has played out.
constexpr double kSettleSeconds = 4;

struct Swipe {
  const char* marker;
  Vec2 drag;
  const char* caption;
};

// Drags are in canvas units with y pointing up, so -330 in y is a swipe down.
constexpr Swipe kSwipes[] = {{"PullShot", {330, 0}, "Pull: swipe right"},
                             {"DriveShot", {0, -330}, "Drive: swipe down"},
                             {"CutShot", {-330, 0}, "Cut: swipe left"}};
/// The bottom right corner of the window that holds the shot controls, and the gap between two.
constexpr glm::ivec2 kCorner{460, 500};
constexpr int kGap = 12;

/// Only this swipe's marker stays, drawn over the start of its lane.
Image ShootSwipe(Studio& studio, const Swipe& swipe) {
  playtest::Driver& game = studio.Game();
  const Vec2 start = Canvas::FromWindow(game.MiddleOf(swipe.marker));
  const Vec2 pastTheMarker = glm::normalize(swipe.drag) * 150.0f;
  SceneObject& overlay = studio.AddOverlay([&](SceneObject& canvas) {
    // For a drag of 330 the lane is given a start 150 units from the marker's middle and an extent
    // of 229.5, which ends at 379.5.
    AddSwipeLane(canvas, start + pastTheMarker, swipe.drag * 1.15f - pastTheMarker);
    const PointingHand hand = AddPointingHand(canvas, "Finger", Anchor::kCentre);
    hand.tip.anchoredPosition = start + Vec2{30, -44};
    hand.ripple.Hide();
    SceneObject& pill = AddPill(canvas, "Caption", {{-345, 680}, {540, 88}, Anchor::kBottomRight});
    AddLabel(pill, "Text", {{}, {480, 64}}, Text::Heading(46), swipe.caption);
  });
  // Compares addresses, so the swipe must be an element of kSwipes itself; a copy would hide every
  // marker.
  for (const Swipe& other : kSwipes) game.Where(other.marker).SetShown(&other == &swipe);
  Image picture = game.Capture();
  // The caller shoots the same game again for the next swipe, so the markers and the canvas are
  // put back as they were.
  for (const Swipe& other : kSwipes) game.Where(other.marker).Show();
  overlay.Destroy();
  return picture;
}

}  // namespace

MatchStills ShootMatch() {
  const Highlight six = FindSix(Corvane::ShotType::Drives, kSize);
  Replay replay(six);
  MatchStills stills;
  replay.SkipTo(six.contact - 0.4);
  stills.batting = replay.Game().Capture();
  // With contact at 10 seconds and the outcome at 14, this is 11.8. It must follow the earlier
  // picture, since a replay cannot go back.
  replay.SkipTo(six.contact + (six.outcome - six.contact) * 0.45);
  stills.hit = replay.Game().Capture();
  return stills;
}

CareerStills ShootCareer() {
  Studio studio({.skipTutorial = true, .windowSize = kSize});
  CareerStills stills;
  for (int level = 1; level <= kLevelsWon; ++level) {
    // Each level is tried until the expert wins it. Every try is a new launch, but all share the
    // studio's data folder.
    do {
      studio.Relaunch();
      studio.Game().Level(level);
    } while (!Bat(studio.Game(), playtest::PlayerKind::Expert).won);
  }
  studio.Game().Wait(kSettleSeconds);
  stills.result = studio.Game().Capture();
  studio.Relaunch();
  studio.Game().Wait(kSettleSeconds);
  stills.map = studio.Game().Capture();
  return stills;
}

Image ShootTutorial() {
  Studio studio({.windowSize = kSize});
  // The pupil lives only for this statement, so nobody plays on while the hint comes up.
  playtest::Pupil(studio.Game()).PlayTo(Corvane::Stages::kHitLeft);
  studio.Game().AwaitUi("InstructionText");
  studio.Game().Wait(0.45);
  return studio.Game().Capture();
}

Image ShootSwipes() {
  const Highlight six = FindSix(Corvane::ShotType::Drives, kSize);
  Replay replay(six);
  replay.SkipTo(six.contact - 0.7);

  const int count = std::size(kSwipes);
  // Three panels of 460 with two gaps of 12 make 1404 pixels. The fill with 255 leaves the gaps
  // opaque white.
  Image strip{.width = count * (kCorner.x + kGap) - kGap, .height = kCorner.y};
  strip.rgba.assign(std::size_t{4} * strip.width * strip.height, 255);
  for (int i = 0; i < count; ++i) {
    const Image picture = ShootSwipe(replay, kSwipes[i]);
    const glm::ivec2 from = kSize - kCorner;
    for (int row = 0; row < kCorner.y; ++row) {
      // Cuts the panel out row by row, four bytes to a pixel. It starts at column 820 and row 220
      // of the picture, and the second panel lands at column 472 of the strip.
      std::copy_n(&picture.rgba[4 * ((from.y + row) * picture.width + from.x)], 4 * kCorner.x,
                  &strip.rgba[4 * (row * strip.width + i * (kCorner.x + kGap))]);
    }
  }
  return strip;
}

}  // namespace record
