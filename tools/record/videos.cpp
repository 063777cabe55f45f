#include "record/videos.h"

#include "content/cue.h"
#include "content/theme/cover.h"
#include "content/theme/widgets.h"
#include "engine/time/game_time.h"
#include "match/ball_highlight.h"
#include "playtest/players/pupil.h"
#include "record/highlights.h"
#include "tutorial/stages.h"

namespace record {
namespace {

using namespace engine;
using namespace content;
using Corvane::ShotType;

constexpr glm::ivec2 kHintSize{640, 360};
constexpr glm::ivec2 kLargeSize{960, 540};
constexpr double kAdvertSeconds = 5;

/// Seconds of game time before the contact and after it that are shown at half speed.
constexpr double kDownswing = 0.3;
constexpr double kFollowThrough = 0.15;

constexpr Framing kTapView{{-0.3f, 2.05f, 7}, {-0.3f, 1.02f, 0}, 21};
constexpr Framing kSwipeView{{0, 2.9f, 15.7f}, {-0.2f, 0.6f, 0}, 15};
constexpr Framing kHeroView{{-1.3f, 2.3f, 7.5f}, {0.1f, 0.95f, 0.8f}, 24};

/// From low behind the batsman, so that the ball climbs against the sky.
Framing FlightView(const Highlight& six) {
  const Vec3 way = glm::normalize(six.landing * Vec3{1, 0, 1});
  const Vec3 aside = glm::cross(kUp, way);
  return {way * -3.6f + aside * 2.4f + kUp * 0.9f, way * 16.0f + kUp * 4.6f, 54};
}

/// From the pitch, over the heads of the field: nothing moves but the ball.
Framing SkyView(const Highlight& six) {
  const Vec3 way = glm::normalize(six.landing * Vec3{1, 0, 1});
  const Vec3 from = way * 4.0f + glm::cross(kUp, way) * 6.0f + kUp * 2.0f;
  return {from, way * 24.0f + kUp * 8.0f, 32};
}

/// What is faded out still works, and so the expert plays on as he did.
CanvasGroup& FadeOut(Studio& studio, std::string_view name) {
  auto& group = studio.Game().Where(name).Add<CanvasGroup>();
  group.alpha = 0;
  return group;
}

/// From `lead` seconds before the contact until the bat has come through.
void ShootTheStroke(Replay& replay, const Highlight& six, Film& film, double lead) {
  replay.SkipTo(six.contact - lead);
  replay.Shoot(film, lead - kDownswing);
  replay.Shoot(film, kDownswing + kFollowThrough, 2);
}

/// And from there until `linger` seconds after the six is signalled.
void ShootTheFlight(Replay& replay, const Highlight& six, Film& film, double linger) {
  CanvasGroup& lastOutcome = FadeOut(replay, "OutcomeImage");
  FadeOut(replay, "PlayerInputPannel");
  // A crowd that jumps would take up half of the file.
  replay.Game().Where("Crowd").GetInParents<Cue>()->SetEnabled(false);
  // A held camera does not close in on the ball as the game's does.
  replay.Game().World().Find<Corvane::P2::BallHighlight>()->trueSizeDistance /= 2;
  replay.Shoot(film, six.outcome - replay.Game().Time() - kFrameSeconds);
  replay.step();
  lastOutcome.alpha = 1;
  replay.Shoot(film, linger);
}

void AddEndCard(SceneObject& overlay) {
  overlay.Add<UiBox>(BoxLook{Palette::kBlue.Shaded(0.75f), Palette::kNavy});
  AddSprite(overlay, "Rays", {{0, 60}, Vec2{2200}}, "rays", kWhite.WithAlpha(0.16f));
  AddLogo(overlay, {30, 90}, Anchor::kCentre).SetLocalScale(Vec3{3.2f});
  AddLabel(overlay, "Slogan", {{0, -240}, {1500, 110}}, Text::Outlined(76), "Swipe. Smash. Six!");
}

}  // namespace

Film TapHint(int stage) {
  const char* button =
      stage == Corvane::Stages::kHitRight ? "OnRightButtonClick" : "OnLeftButtonClick";
  Studio studio({.windowSize = kHintSize});
  playtest::Driver& game = studio.Game();
  playtest::Pupil(game).PlayTo(stage);
  game.Where("Instructions").Hide();
  game.AwaitUi(button);
  const Vec2 target = game.MiddleOf(button);
  studio.ShowFinger(target);
  studio.HoldCamera(kTapView);
  game.Wait(0.5);

  Film film;
  studio.Shoot(film, 0.4);
  game.Down(0, target);
  studio.Shoot(film, 0.2);
  game.Up(0);
  while (!game.Where("Ball3").IsShown()) studio.Shoot(film, 2 * kFrameSeconds);
  // The game takes the buttons away at the contact, which would leave the finger on the grass.
  game.Where("TapButtons").Show();
  studio.Shoot(film, kFollowThrough, 3);
  studio.Shoot(film, 0.5);
  return film;
}

Film SwipeHint() {
  const Highlight six = FindSix(ShotType::Drives, kHintSize);
  Replay replay(six);
  replay.SkipTo(six.contact - 1);
  for (const char* name : {"Scoreboard", "Chase", "OutcomeImage"}) FadeOut(replay, name);
  replay.ShowFinger(replay.Game().MiddleOf("DriveShot"));
  replay.HoldCamera(kSwipeView);
  Film film;
  ShootTheStroke(replay, six, film, 1);
  replay.Shoot(film, 0.25, 2);
  replay.Shoot(film, 0.2);
  return film;
}

Film Advert() {
  const Highlight six = FindSix(ShotType::Drives, kLargeSize);
  Replay replay(six);
  replay.SkipTo(six.contact - 0.4);
  CanvasGroup& hud = FadeOut(replay, "GameplayUi");
  for (const char* name : {"Scoreboard", "Chase"}) FadeOut(replay, name);
  replay.HoldCamera(kHeroView);
  Film film;
  ShootTheStroke(replay, six, film, 0.5);
  hud.alpha = 1;
  replay.HoldCamera(SkyView(six));
  ShootTheFlight(replay, six, film, 0.4);
  film.Add(replay.Game().Capture(), 0.5);
  replay.AddOverlay(AddEndCard);
  film.Add(replay.Game().Capture(), std::max(kAdvertSeconds - film.Seconds(), 0.5));
  return film;
}

Film Six() {
  const Highlight six = FindSix(ShotType::Drives, kLargeSize);
  Replay replay(six);
  replay.SkipTo(six.contact - 1);
  replay.ShowFinger(replay.Game().MiddleOf("DriveShot"));
  replay.HoldCamera(kSwipeView);
  Film film;
  ShootTheStroke(replay, six, film, 1);
  replay.Game().Where("Finger").Hide();
  replay.HoldCamera(FlightView(six));
  ShootTheFlight(replay, six, film, 1);
  return film;
}

}  // namespace record
