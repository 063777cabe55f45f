#include <string>

#include "content/screens/menu_screens.h"
#include "content/theme/objectives.h"
#include "content/theme/popup.h"
#include "screens/menu/match_details_anims_ui.h"
#include "screens/menu/match_details_ui.h"

namespace content {

using namespace engine;
using Corvane::P2::MatchDetailsUi;

namespace {

constexpr Vec2 kCardSize{1240, 720};
constexpr Place kObjectives{{-198, -126}, {750, 254}};
constexpr Place kRewards{{396, -126}, {354, 254}};

void AddSituation(SceneObject& card, MatchDetailsUi& details) {
  const auto column = [](float x) { return Place{{x, 132}, {366, 140}}; };
  details.matchName = AddLabel(card, "MatchName", {{0, 246}, {1000, 64}}, Text::Heading(44));
  details.currentScore = AddStat(card, "Score", column(-390), "SCORE");
  details.target = AddStat(card, "Target", column(0), "TARGET", Palette::kGold);
  details.oversCompleted = AddStat(card, "Overs", column(390), "OVERS");
}

void AddSectionCaption(SceneObject& card, Place section, const std::string& caption) {
  const Vec2 above = section.position + Vec2{0, section.size.y / 2 + 26};
  AddLabel(card, "Caption", {above, {section.size.x - 32, 40}}, Text::Left(Text::Caption()),
           caption);
}

/// Each prize stands level with the objective that earns it.
void AddRewards(SceneObject& card, MatchDetailsUi& details) {
  SceneObject& rewards = AddGroup(card, "Rewards", kRewards);
  for (std::size_t i = 0; i < details.rewardsTexts.size(); ++i) {
    const UiRect& objective = RectOf(details.objectives[i]->Object());
    const std::string name = "Reward" + std::to_string(i + 1);
    SceneObject& row =
        AddWell(rewards, name, {objective.anchoredPosition, {kRewards.size.x, objective.size.y}});
    AddSprite(row, "Coin", {{-70, 0}, {56, 56}}, "icons/coin");
    details.rewardsTexts[i] = AddLabel(row, name + "Text", {{66, 0}, {190, 64}},
                                       Text::Left(Text::Heading(44, Palette::kGold)));
  }
}

void AddEnergyBadge(SceneObject& screen, SceneObject& play) {
  SceneObject& origin = AddGroup(play, "BadgeOrigin", {{40, 50}, {}});
  SceneObject& badge = AddPill(origin, "MinusOneEnergy", {{}, {170, 80}});
  badge.SetLocalScale(Vec3{0});
  AddLabel(badge, "Label", {{-30, 0}, {80, 70}}, Text::Heading(52), "-1");
  AddSprite(badge, "Icon", {{36, 0}, {64, 64}}, "icons/energy");

  auto& anims = screen.Add<Corvane::MatchDetailsAnimsUi>();
  anims.minusOneEnergy_Career = RectOf(badge);
  anims.minusOneEnergyCG_Career = badge.Add<CanvasGroup>();
}

/// The button wears its price.
SceneObject& AddPlayButton(SceneObject& card, MatchDetailsUi& details) {
  Button& button = AddButton(card, "OnClickPlay", {{0, 12}, {460, 132}, Anchor::kBottom},
                             {.label = "PLAY"}, [&details] { details.OnClickPlay(); });
  RectOf(LabelOf(button).Object()).anchoredPosition.x = -66;
  SceneObject& price = AddBox(button.Object(), "Price", {{132, 5}, {140, 80}},
                              Flat(Palette::kNavy.WithAlpha(0.45F), 24))
                           .Object();
  AddSprite(price, "Icon", {{-24, 0}, {60, 60}}, "icons/energy");
  AddLabel(price, "Amount", {{28, 0}, {50, 64}}, Text::Heading(48), "1");
  return button.Object();
}

void BuildMatchDetails(SceneObject& screen) {
  auto& details = screen.Add<MatchDetailsUi>();
  const Popup popup = AddPopup(screen, kCardSize, "MATCH DETAILS");
  AddSituation(popup.card, details);
  AddSectionCaption(popup.card, kObjectives, "OBJECTIVES");
  details.objectives = AddObjectiveRows(popup.card, kObjectives);
  AddSectionCaption(popup.card, kRewards, "REWARDS");
  AddRewards(popup.card, details);
  AddEnergyBadge(screen, AddPlayButton(popup.card, details));
  AddCloseButton(popup, "CloseMatchDetails", [&details] { details.CloseMatchDetails(); });
}

}  // namespace

ObjectTemplate MatchDetailsScreen() { return {"MatchDetailsUi", BuildMatchDetails}; }

}  // namespace content
