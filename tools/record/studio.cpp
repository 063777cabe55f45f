/*
 * Runs a game on a data folder of its own and films it. Shooting advances the game through the
 * replaceable step, then aims the camera if a framing is held, and adds a picture to the film.
 * Overlays, the drawn finger among them, are built into the active scene of the running game, so a
 * relaunch calls for new ones.
 */
#include "record/studio.h"

#include <cmath>

#include "content/tutorial/gestures.h"
#include "engine/graphics/camera.h"
#include "engine/ui/canvas.h"

namespace record {
namespace {

using namespace engine;

constexpr int kOverlayOrder = 5000;
constexpr int kPicturesPerSecond = 30;

/// Follows the pointer that last went down on the right half of the window.
class DrawnFinger final : public Component {
 public:
  explicit DrawnFinger(const content::PointingHand& hand) : hand_(hand) {}

 private:
  /// Larger than in the game, since the videos are shown small.
  static constexpr float kPressedScale = 1.5f;
  static constexpr float kLiftedScale = 1.85f;
  static constexpr float kRippleSeconds = 0.45f;

  void OnAfterFrame() override {
    for (const PointerEvent& event : World::Current().input.PointerEvents()) Follow(event);
    // Grows from 0 to 1 in 0.45 seconds after a press, while the ripple widens and fades. At 1 it
    // is invisible, which is why the spread starts there.
    spread_ = Clamp01(spread_ + kFrameSeconds / kRippleSeconds);
    // Covers 40% of the remaining way each frame: after a press 1.85 becomes 1.71, then 1.626.
    scale_ = Lerp(scale_, pointer_ ? kPressedScale : kLiftedScale, 0.4f);
    hand_.tip.Object().SetLocalScale(Vec3{scale_});
    hand_.ripple.SetLocalScale(Vec3{Lerp(0.3f, 1.2f, spread_)});
    hand_.ripple.Get<CanvasGroup>()->alpha = 1 - spread_ * spread_;
  }

  void Follow(const PointerEvent& event) {
    const Vec2 point = Canvas::FromWindow(event.position);
    // The canvas has its origin in the middle, so a positive x is the right half. A thumb on the
    // left is not followed.
    if (event.kind == PointerEvent::Kind::Down && point.x > 0) {
      pointer_ = event.id;
      spread_ = 0;
    }
    // Events of other pointers end here. The lifting of the followed one still moves the tip
    // before it is let go.
    if (event.id != pointer_) return;
    hand_.tip.anchoredPosition = point;
    if (event.kind == PointerEvent::Kind::Up) pointer_.reset();
  }

  content::PointingHand hand_;
  std::optional<int> pointer_;
  float spread_ = 1;
  float scale_ = kLiftedScale;
};

}  // namespace

Studio::Studio(playtest::Options options) : options_(std::move(options)) {
  options_.dataFolder = folder_.Path();
  Relaunch();
}

// Destroys the old game before the new one starts, so references taken from it are no longer
// valid.
void Studio::Relaunch() { game_.emplace(options_); }

SceneObject& Studio::AddOverlay(const Builder& build) {
  return game_->World().scenes.Active().BuildChild("Overlay", [&](SceneObject& overlay) {
    overlay.Add<Canvas>().sortingOrder = kOverlayOrder;
    build(overlay);
  });
}

void Studio::ShowFinger(Vec2 rest) {
  AddOverlay([&](SceneObject& overlay) {
    const auto hand = content::AddPointingHand(overlay, "Finger", Anchor::kCentre);
    hand.tip.anchoredPosition = Canvas::FromWindow(rest);
    overlay.Add<DrawnFinger>(hand);
  });
}

void Studio::HoldCamera(const Framing& framing) {
  for (const char* name : {"CameraController", "TutorialCamera"}) {
    // Hidden so that they do not steer the camera away again. One that the scene lacks is passed
    // over.
    if (SceneObject* controller = game_->World().FindObject(name)) controller->Hide();
  }
  framing_ = framing;
  AimCamera();
}

// Before every picture, because a move that the game had begun goes on.
void Studio::AimCamera() const {
  if (!framing_) return;
  Camera& camera = *Camera::Main();
  camera.Object().SetLocal({framing_->from, LookRotation(framing_->toward - framing_->from)});
  camera.fieldOfView = framing_->fieldOfView;
}

void Studio::Shoot(Film& film, double seconds, double slowness) {
  // Game frames for each picture, at least one. At 60 frames a second, normal speed gives 2 and a
  // slowness of 2 gives 1.
  const auto stride = std::max(std::lround(kFramesPerSecond / (kPicturesPerSecond * slowness)), 1L);
  for (long left = std::lround(seconds * kFramesPerSecond); left > 0; left -= stride) {
    const long frames = std::min(stride, left);
    for (long frame = 0; frame < frames; ++frame) step();
    AimCamera();
    // The length is in game time, stretched by the slowness: 2 seconds at a slowness of 3 add 6 to
    // the film. The last picture may cover fewer frames and is shown for less.
    film.Add(game_->Capture(), slowness * static_cast<double>(frames) / kFramesPerSecond);
  }
}

}  // namespace record
