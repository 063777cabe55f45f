#include "content/screens/career_map.h"
#include "content/screens/menu_screens.h"
#include "content/theme/controls.h"
#include "content/theme/cover.h"
#include "screens/menu/top_bar_ui.h"

namespace content {

using namespace engine;
using Corvane::P2::TopBarUi;

namespace {

/// From the top of the window to the middle of the bar.
constexpr float kBarY = -70;
constexpr Vec2 kCounterSize{250, 76};

/// The counters stay bright over a popup's dimmer, where the energy is seen to go and come back.
constexpr int kCountersOrder = 1;

/// The panel lies behind the energy counter, and slides out from under it.
void AddEnergyTimer(SceneObject& counters, TopBarUi& bar) {
  SceneObject& panel = AddPill(counters, "EnergyTimer", {TopBarUi::timerHolderStartPos, {190, 52}});
  AddSprite(panel, "Clock", {{32, 0}, {32, 32}, Anchor::kLeft}, "icons/clock", Palette::kSky);
  bar.lifeTimerText = AddLabel(panel, "EnergyTimerText", {{18, 0}, {120, 48}}, Text::Body(32));
  bar.timerHolder = RectOf(panel);
  panel.Hide();
}

void AddTopBar(SceneObject& screen, const GameOptions& options) {
  SceneObject& object = AddStretchedRect(screen, "TopBar").Object();
  auto& bar = object.Add<TopBarUi>();
  AddLogo(object, {250, kBarY - 6}, Anchor::kTopLeft);

  constexpr Vec2 kEnergyAt = TopBarUi::timerHolderStartPos;
  SceneObject& counters =
      AddGroup(object, "Counters", {{30, kBarY - kEnergyAt.y}, {}, Anchor::kTopRight});
  Raise(counters, kCountersOrder);
  AddEnergyTimer(counters, bar);
  bar.currentLifeText = AddCounter(counters, "Energy", {kEnergyAt, kCounterSize}, "icons/energy");
  bar.coinCount =
      AddCounter(counters, "Coins", {kEnergyAt - Vec2{290, 0}, kCounterSize}, "icons/coin");

  AddButton(object, "OpenSettings", {{-84, kBarY}, kIconButtonSize, Anchor::kTopRight},
            {.icon = "icons/settings", .colour = Palette::kBlue}, TopBarUi::OpenSettings);
  if (options.debugTools) {
    AddButton(object, "OnClickLoseEnergy", {{-84, kBarY - 120}, kIconButtonSize, Anchor::kTopRight},
              {.icon = "icons/energy", .colour = Palette::kRed}, TopBarUi::OnClickLoseEnergy);
  }
}

}  // namespace

ObjectTemplate HomeScreen(const GameOptions& options) {
  return {"HomeUi", [options](SceneObject& screen) {
            auto& map = AddCareerMap(screen);
            AddTopBar(screen, options);
            map.screenCoverCg = AddCover(screen);
            map.coverBlocker = map.screenCoverCg->Object().Add<PointerArea>();
            map.coverBlocker->SetEnabled(false);
          }};
}

}  // namespace content
