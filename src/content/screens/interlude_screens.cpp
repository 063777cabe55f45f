#include "content/screens/match_screens.h"
#include "content/theme/objectives.h"
#include "content/theme/popup.h"
#include "screens/flourishes.h"
#include "screens/match/overchange_pause_ui.h"
#include "screens/match/wicket_cutscene_ui.h"

namespace content {

using namespace engine;
using namespace Corvane::P2;

namespace {

void BuildOverChange(SceneObject& screen) {
  const Popup popup = AddPopup(screen, {1240, 600}, "END OF THE OVER");
  const ObjectiveBoard board = AddObjectiveBoard(popup.card, 26);
  auto& pause = screen.Add<OverchangePauseUi>();
  pause.headerText = popup.title;
  pause.objectives = board.objectives;
  pause.rewardsTexts = board.rewards;
  AddButton(popup.card, "OnClickContinue", {{0, -200}, {480, kButtonSize.y}},
            {"CONTINUE", "icons/play"}, [&pause] { pause.OnClickContinue(); });
}

void BuildWicketCutscene(SceneObject& screen) {
  auto& cutscene = screen.Add<WicketCutsceneUi>();
  AddDimmer(screen);
  AddSunburst(screen, "Sunburst", {{0, 90}, Vec2{1000}}, Palette::kRed.WithAlpha(0.7f));
  AddSprite(screen, "Wicket", {{0, 110}, Vec2{560}}, "hud/outcome_out")
      .Object()
      .Add<Corvane::PopIn>();
  AddLabel(screen, "Caption", {{0, -270}, {1100, 110}}, Text::Outlined(76), "A wicket falls!");
  AddButton(screen, "OnClickSkip", {{-200, 110}, {300, 112}, Anchor::kBottomRight},
            {.label = "SKIP", .colour = Palette::kBlue}, [&cutscene] { cutscene.OnClickSkip(); });
}

}  // namespace

ObjectTemplate OverChangeScreen() { return {"OverChangeUi", BuildOverChange}; }

ObjectTemplate WicketCutsceneScreen() { return {"WicketCutsceneUi", BuildWicketCutscene}; }

}  // namespace content
