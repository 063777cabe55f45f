#include <string>

#include "content/screens/match_screens.h"
#include "content/theme/confetti.h"
#include "content/theme/objectives.h"
#include "content/theme/popup.h"
#include "screens/flourishes.h"
#include "screens/match/game_over_ui.h"

namespace content {

using namespace engine;
using Corvane::P2::GameOverUi;

namespace {

constexpr Vec2 kCardSize{1340, 660};
// The prize is on the left and the objectives are on the right.
constexpr float kPrizeX = -340;
constexpr float kObjectivesX = 305;
/// Higher than the Play button of the match details, which open next: a double tap here must not
/// spend an energy there.
constexpr float kButtonsY = -214;

struct StarSlot {
  Place place;
  float tiltDegrees;
};

constexpr StarSlot kStarSlots[GameOverUi::kStars] = {
    {{{kPrizeX - 195, 108}, Vec2{164}}, 14},
    {{{kPrizeX, 134}, Vec2{204}}, 0},
    {{{kPrizeX + 195, 108}, Vec2{164}}, -14},
};

SceneObject& AddStarSprite(SceneObject& card, const std::string& name, int i, Sprite sprite) {
  SceneObject& star =
      AddSprite(card, name + std::to_string(i + 1), kStarSlots[i].place, std::move(sprite))
          .Object();
  star.SetLocalEuler({0, 0, kStarSlots[i].tiltDegrees});
  return star;
}

/// A copy of a row's tick does the flying, so the row still reads as achieved afterwards.
UiRect& AddFlyingTick(const Corvane::ObjectivesUi& row) {
  const UiRect& tick = RectOf(row.tickHolder->Object());
  const Place place{tick.anchoredPosition, tick.size, tick.anchorMin};
  SceneObject& copy = AddSprite(row.Object(), "FlyingTick", place, row.completeTick).Object();
  copy.Hide();
  return RectOf(copy);
}

/// In the order of drawing: a tick flies over its empty slot, and ends under its star.
void AddStarsAndObjectives(SceneObject& card, GameOverUi& result) {
  for (int i = 0; i < GameOverUi::kStars; ++i) {
    result.starPosition[i] = RectOf(AddStarSprite(card, "StarSlot", i, "icons/star_empty"));
  }
  result.objectives = AddObjectiveRows(card, {{kObjectivesX, 60}, {630, 300}});
  for (int i = 0; i < GameOverUi::kStars; ++i) {
    result.objectiveTicks[i] = AddFlyingTick(*result.objectives[i]);
    result.stars[i] = AddStarSprite(card, "ResultStar", i, "icons/star");
    result.stars[i]->Add<Corvane::PopIn>();
  }
}

void AddReward(SceneObject& card, GameOverUi& result) {
  AddLabel(card, "RewardCaption", {{kPrizeX - 150, -46}, {250, 60}}, Text::Right(Text::Caption(32)),
           "COINS EARNED");
  result.rewardText = AddCounter(card, "Reward", {{kPrizeX + 145, -46}, {260, 88}}, "icons/coin");
  result.rewardText->style.colour = Palette::kGold;
}

void AddContinue(SceneObject& parent, GameOverUi& result, float x, Colour colour) {
  AddButton(parent, "OnClickContinueToMainMenu", {{x, kButtonsY}, {424, kButtonSize.y}},
            {.label = "CONTINUE", .colour = colour},
            [&result] { result.OnClickContinueToMainMenu(); });
}

SceneObject& AddWinParts(SceneObject& card, GameOverUi& result) {
  SceneObject& win = AddStretchedRect(card, "Win").Object();
  AddSunburst(win, "Sunburst", {{kPrizeX, 110}, Vec2{440}}, Palette::kGold.WithAlpha(0.45f));
  AddConfetti(win, {{0, kCardSize.y / 2 - 40}, {2000, 380}}, 70);
  AddContinue(win, result, 0, Palette::kGrass);
  return win;
}

SceneObject& AddLossParts(SceneObject& card, GameOverUi& result) {
  SceneObject& loss = AddStretchedRect(card, "Loss").Object();
  AddContinue(loss, result, -228, Palette::kBlue);
  AddButton(loss, "OnClickRetry", {{228, kButtonsY}, {424, kButtonSize.y}},
            {"RETRY", "icons/retry"}, [&result] { result.OnClickRetry(); });
  return loss;
}

void BuildResult(SceneObject& screen) {
  const Popup popup = AddPopup(screen, kCardSize, {});
  auto& result = screen.Add<GameOverUi>();
  result.headerBgHolder = popup.ribbon;
  result.headerText = popup.title;
  result.winBg = kGreenRibbon;
  result.lossBg = kRedRibbon;
  result.shownAfterWin = AddWinParts(popup.card, result);
  result.shownAfterLoss = AddLossParts(popup.card, result);
  // The ribbon goes back on top of the sunburst.
  popup.ribbon.Object().SetParent(popup.card);
  AddStarsAndObjectives(popup.card, result);
  AddReward(popup.card, result);
}

}  // namespace

ObjectTemplate ResultScreen() { return {"GameOverUi", BuildResult}; }

}  // namespace content
