#include <string>

#include "content/screens/menu_screens.h"
#include "content/theme/cover.h"
#include "content/theme/objectives.h"
#include "content/theme/popup.h"
#include "engine/ui/ui_tweens.h"
#include "screens/menu/match_details_anims_ui.h"
#include "screens/menu/match_details_ui.h"

namespace content {

using namespace engine;
using Corvane::P2::MatchDetailsUi;

namespace {

constexpr Vec2 kCardSize{1240, 720};

void AddSituation(SceneObject& card, MatchDetailsUi& details) {
  const auto column = [](float x) { return Place{{x, 132}, {366, 140}}; };
  details.matchName = AddLabel(card, "MatchName", {{0, 246}, {1000, 64}}, Text::Heading(44));
  details.currentScore = AddStat(card, "Score", column(-390), "SCORE");
  details.target = AddStat(card, "Target", column(0), "TARGET", Palette::kGold);
  details.oversCompleted = AddStat(card, "Overs", column(390), "OVERS");
}

void AddEnergyBadge(SceneObject& screen, SceneObject& play) {
  constexpr BoxLook kBadge{Palette::kRed, Palette::kRed.Shaded(0.8f), 44, 4, kWhite};
  SceneObject& origin = AddGroup(play, "BadgeOrigin", {{40, 50}, {}});
  SceneObject& badge = AddBox(origin, "MinusOneEnergy", {{}, {180, 88}}, kBadge).Object();
  badge.SetLocalScale(Vec3{0});
  AddLabel(badge, "Label", {{-30, 0}, {80, 70}}, Text::Heading(52), "-1");
  AddSprite(badge, "Icon", {{36, 0}, {64, 64}}, "icons/energy");

  auto& anims = screen.Add<Corvane::MatchDetailsAnimsUi>();
  anims.minusOneEnergy_Career = RectOf(badge);
  anims.minusOneEnergyCG_Career = badge.Add<CanvasGroup>();
}

/// Waits to be played, and is opaque just as the match loads.
Tween CoverEntrance(SceneObject& screen) {
  CanvasGroup& cover = AddCover(screen);
  cover.alpha = 0;
  cover.Object().Hide();
  return TweenAlpha(cover, 1, 0.25f)
      .WithDelay(0.45f)
      .WhenStarted([&cover] { cover.Object().Show(); })
      .Paused();
}

/// The button wears its price.
SceneObject& AddPlayButton(SceneObject& card, MatchDetailsUi& details) {
  const auto play = [&details, cover = CoverEntrance(details.Object())] {
    details.OnClickPlay();
    if (details.IsLeaving()) cover.Play();
  };
  Button& button = AddButton(card, "OnClickPlay", {{0, 12}, {460, 132}, Anchor::kBottom},
                             {.label = "PLAY"}, play);
  RectOf(LabelOf(button).Object()).anchoredPosition.x = -66;
  SceneObject& price = AddBox(button.Object(), "Price", {{132, 5}, {140, 80}},
                              Flat(Palette::kNavy.WithAlpha(0.45f), 24))
                           .Object();
  AddSprite(price, "Icon", {{-24, 0}, {60, 60}}, "icons/energy");
  AddLabel(price, "Amount", {{28, 0}, {50, 64}}, Text::Heading(48), "1");
  return button.Object();
}

void BuildMatchDetails(SceneObject& screen) {
  auto& details = screen.Add<MatchDetailsUi>();
  const Popup popup = AddPopup(screen, kCardSize, "MATCH DETAILS");
  AddSituation(popup.card, details);
  const ObjectiveBoard board = AddObjectiveBoard(popup.card, -126);
  details.objectives = board.objectives;
  details.rewardsTexts = board.rewards;
  AddEnergyBadge(screen, AddPlayButton(popup.card, details));
  AddCloseButton(popup, "CloseMatchDetails", [&details] { details.CloseMatchDetails(); });
}

}  // namespace

ObjectTemplate MatchDetailsScreen() { return {"MatchDetailsUi", BuildMatchDetails}; }

}  // namespace content
