#include <string>

#include "content/cue.h"
#include "content/screens/batting_controls.h"
#include "content/screens/match_screens.h"
#include "content/theme/confetti.h"
#include "content/theme/cover.h"
#include "core/game_payloads.h"
#include "engine/ui/ui_tweens.h"
#include "match/batting/joystick_visibility.h"
#include "screens/hud/mini_field_setup_ui.h"
#include "screens/hud/outcome_display.h"
#include "screens/hud/scoreboard_display.h"

namespace content {

using namespace engine;
using namespace Corvane;
using namespace Corvane::P2;

namespace {

// The cards keep to the top corners: the batsman and the pitch fill the middle of the window.
constexpr float kMargin = 28;
constexpr float kCardRadius = 28;
constexpr Vec2 kScoreCardSize{500, 262};
constexpr Vec2 kChaseCardSize{500, 262};

constexpr Vec2 kFieldMapSize{256, 168};
/// The dots' origin lies below the middle of the map's picture.
constexpr Vec2 kFieldMapOrigin{0, -10};
constexpr float kFieldMapScale = 1.14f;

constexpr Vec2 kOutcomeSize{380};
constexpr Vec2 kOutcomeStage{0, 215};
constexpr Vec2 kOutcomeRest{kMargin + 208, -kMargin - kScoreCardSize.y - 62};
constexpr float kOutcomeRestScale = 0.27f;

/// While there is nothing to bat at, the dimmed controls fade further still.
constexpr float kControlsAtRest = 0.3f;

/// A card in a top corner. The scoreboard is first filled in a moment after the first delivery
/// starts, so until then the card waits beside the window.
SceneObject& AddCornerCard(SceneObject& hud, std::string name, Vec2 size, Vec2 corner) {
  const float inward = corner == Anchor::kTopLeft ? 1 : -1;
  const Vec2 rest = (size / 2.0f + kMargin) * Vec2{inward, -1};
  SceneObject& card =
      AddCard(hud, std::move(name), {{-inward * size.x, rest.y}, size, corner}, kCardRadius);
  card.Add<Cue>(EventID::EVENT_BOTH_READY_DELIVERY,
                TweenAnchoredX(RectOf(card), rest.x, 0.4f).WithDelay(0.2f));
  return card;
}

UiText& AddBatsmanLine(SceneObject& card, const std::string& name, const char* caption, float x,
                       Colour colour) {
  SceneObject& well = AddWell(card, name, {{x, -8}, {224, 56}}, 16);
  AddLabel(well, "Caption", {{-38, 0}, {120, 40}}, Text::Left(Text::Caption(26)), caption);
  return AddLabel(well, name + "Runs", {{56, 0}, {84, 50}}, Text::Right(Text::Heading(36, colour)));
}

void AddBallStrip(SceneObject& card, ScoreboardDisplay& board) {
  constexpr Vec2 kSlotSize{62};
  constexpr float kSlotPitch = 79;
  const BoxLook empty{Palette::kNavyDeep, Palette::kNavyDeep, kSlotSize.x / 2, 3, Palette::kEdge};
  const BoxLook bowled{kWhite, kWhite.Shaded(0.82f), kSlotSize.x / 2, 3, kWhite};
  TextStyle figure = Text::Heading(36, Palette::kNavy);
  figure.shadowDrop = 0;
  board.ballTints = {{4, Mix(Palette::kGrass, kWhite, 0.2f)},
                     {6, Palette::kGold},
                     {OutcomePayload::kWicket, Mix(Palette::kRed, kWhite, 0.2f)}};

  for (int i = 0; i < ScoreTracker::ballsPerOver; ++i) {
    const std::string name = "OverBall" + std::to_string(i + 1);
    const float x = (static_cast<float>(i) - 2.5f) * kSlotPitch;
    SceneObject& slot = AddGroup(card, name, {{x, -82}, kSlotSize});
    board.yetToBowlBalls[i] = AddBox(slot, "YetToBowl", {{}, kSlotSize}, empty).Object();
    board.bowledBalls[i] = AddBox(slot, "Bowled", {{}, kSlotSize}, bowled).Object();
    board.runsPerBall[i] = AddLabel(slot, name + "Text", {{}, kSlotSize}, figure);
  }
}

void AddScoreCard(SceneObject& hud, ScoreboardDisplay& board) {
  SceneObject& card = AddCornerCard(hud, "Scoreboard", kScoreCardSize, Anchor::kTopLeft);
  board.currentScore =
      AddLabel(card, "CurrentScore", {{-92, 74}, {272, 76}}, Text::Left(Text::Heading(58)));
  board.currentRunRate =
      AddLabel(card, "BallsFaced", {{142, 70}, {176, 40}}, Text::Right(Text::Caption(24)));
  board.youRuns = AddBatsmanLine(card, "You", "YOU", -117, Palette::kGold);
  board.player2Runs = AddBatsmanLine(card, "Partner", "PARTNER", 117, Palette::kText);
  AddBallStrip(card, board);
}

void AddFieldMap(SceneObject& card) {
  SceneObject& map = AddSprite(card, "FieldMap", {{88, 24}, kFieldMapSize}, "hud/field").Object();
  map.SetLocalScale(Vec3{kFieldMapScale});
  SceneObject& origin = AddGroup(map, "Fielders", {kFieldMapOrigin, {}});
  const BoxLook dot{Palette::kGold, Palette::kGold, 8, 2, Palette::kNavy};
  for (Ref<UiRect>& fielder : map.Add<MiniFieldSetupUi>().fielders) {
    fielder = RectOf(AddBox(origin, "FielderDot", {{}, Vec2{16}}, dot).Object());
  }
}

void AddChaseCard(SceneObject& hud, ScoreboardDisplay& board) {
  SceneObject& card = AddCornerCard(hud, "Chase", kChaseCardSize, Anchor::kTopRight);

  const auto addFigure = [&card](const std::string& name, float y, const char* caption,
                                 Colour ink) {
    SceneObject& well = AddWell(card, name, {{-152, y}, {162, 110}}, 18);
    AddLabel(well, "Caption", {{0, 32}, {146, 32}}, Text::Caption(23), caption);
    return &AddLabel(well, name + "Text", {{0, -16}, {146, 72}}, Text::Heading(58, ink));
  };
  board.runsNeeded = addFigure("RunsNeeded", 59, "RUNS TO WIN", Palette::kGold);
  board.ballsLeft = addFigure("BallsLeft", -59, "BALLS LEFT", Palette::kText);
  AddFieldMap(card);
  board.bowlerType = AddLabel(card, "BowlerType", {{88, -96}, {280, 44}}, Text::Body(30));
}

/// Pops up large between the controls, clear of the stumps, then retires to under the scoreboard.
Tween OutcomeEntrance(UiRect& rect, CanvasGroup& caption) {
  constexpr float kRetiresAt = 1.5f;
  constexpr float kRetiring = 0.4f;
  SceneObject& image = rect.Object();
  image.SetLocalScale(Vec3{0.2f});
  caption.alpha = 0;
  return Tween::Sequence(rect)
      .At(0, TweenScale(image, Vec3{1}, 0.35f).WithEase(Ease::OutBack))
      .At(kRetiresAt, TweenScale(image, Vec3{kOutcomeRestScale}, kRetiring))
      .At(kRetiresAt, TweenField(rect, &UiRect::anchorMin, Anchor::kTopLeft, kRetiring))
      .At(kRetiresAt, TweenField(rect, &UiRect::anchorMax, Anchor::kTopLeft, kRetiring))
      .At(kRetiresAt, TweenAnchoredPosition(rect, kOutcomeRest, kRetiring))
      .At(kRetiresAt + kRetiring, TweenAlpha(caption, 1, 0.2f))
      .Kept();
}

/// Says what the small picture is, once the next ball is on its way. It is laid out at rest size.
CanvasGroup& AddOutcomeCaption(SceneObject& image) {
  SceneObject& pill = AddPill(image, "LastBall", {Vec2{-132, 0} / kOutcomeRestScale, {152, 48}});
  pill.SetLocalScale(Vec3{1 / kOutcomeRestScale});
  AddLabel(pill, "Caption", {{}, {132, 36}}, Text::Caption(23), "LAST BALL");
  return pill.Add<CanvasGroup>();
}

void AddBoundaryConfetti(SceneObject& hud, int runs, Vec2 spread, int pieces) {
  Confetti& confetti = AddConfetti(hud, {kOutcomeStage, spread, Anchor::kBottom}, pieces);
  confetti.Object().Hide();
  hud.Add<Cue>(EventID::EVENT_OUTCOME_UPDATE, [&confetti, runs](const Payload& payload) {
    if (OutcomePayload::From(payload).outcome == runs) confetti.Throw();
  });
}

void AddOutcome(SceneObject& hud) {
  AddBoundaryConfetti(hud, 4, {1000, 420}, 24);
  AddBoundaryConfetti(hud, 6, {1900, 800}, 64);
  UiImage& image =
      AddSprite(hud, "OutcomeImage", {kOutcomeStage, kOutcomeSize, Anchor::kBottom}, {});
  auto& display = hud.Add<OutcomeDisplay>();
  display.outcomeImage = image;
  display.outcomeSprites_0 = "hud/outcome_0";
  display.outcomeSprites_1 = "hud/outcome_1";
  display.outcomeSprites_2 = "hud/outcome_2";
  display.outcomeSprites_3 = "hud/outcome_3";
  display.outcomeSprites_4 = "hud/outcome_4";
  display.outcomeSprites_6 = "hud/outcome_6";
  display.outcomeSprites_Out = "hud/outcome_out";
  hud.Add<Cue>(EventID::EVENT_OUTCOME_UPDATE,
               OutcomeEntrance(RectOf(image.Object()), AddOutcomeCaption(image.Object())));
}

const JoystickRelay& AddSwingInput(SceneObject& panel) {
  const auto& decider = panel.Add<P2::JoystickDecider>();
  const ShotControls shots = AddShotControls(panel, decider);
  auto& visibility = panel.Add<ShotJoystickVisibilityController>();
  visibility.pullShot = shots.pull;
  visibility.cutShot = shots.cut;
  visibility.driveShot = shots.drive;
  return decider;
}

const JoystickRelay& AddTapInput(SceneObject& panel) {
  const auto& decider = panel.Add<P1::JoystickDecider>();
  AddTapButtons(panel, decider);
  return decider;
}

void AddInput(SceneObject& hud, BattingModel batting) {
  SceneObject& panel = AddStretchedRect(hud, "PlayerInputPannel").Object();
  const JoystickRelay& relay =
      batting == BattingModel::Tap ? AddTapInput(panel) : AddSwingInput(panel);
  panel.Add<MovementJoystickVisibilityController>().movementJoystick =
      AddMovementJoystick(panel, relay).Object().Add<CanvasGroup>();

  auto& controls = panel.Add<CanvasGroup>();
  controls.alpha = kControlsAtRest;
  const auto fadeOn = [&](EventID event, float alpha) {
    panel.Add<Cue>(event,
                   [&controls, alpha](const Payload&) { TweenAlpha(controls, alpha, 0.2f); });
  };
  fadeOn(EventID::EVENT_BOTH_READY_DELIVERY, 1);
  fadeOn(EventID::EVENT_BALL2_CONTACT_WITH_BAT, kControlsAtRest);
}

void RevealMatch(SceneObject& screen) {
  CanvasGroup& cover = AddCover(screen);
  TweenAlpha(cover, 0, 0.35f).WhenCompleted([&cover] { cover.Object().Hide(); });
}

}  // namespace

ObjectTemplate HudScreen(BattingModel batting) {
  return {"InGameUi", [batting](SceneObject& screen) {
            SceneObject& hud = AddStretchedRect(screen, "GameplayUi").Object();
            auto& board = hud.Add<ScoreboardDisplay>();
            AddScoreCard(hud, board);
            AddChaseCard(hud, board);
            AddInput(hud, batting);
            AddOutcome(hud);
            RevealMatch(screen);
          }};
}

}  // namespace content
