#include <string>

#include "content/screens/menu_screens.h"
#include "content/theme/popup.h"
#include "progress/global_variables.h"
#include "screens/flourishes.h"
#include "screens/menu/out_of_resource_ui.h"

namespace content {

using namespace engine;
using Corvane::P2::OutOfResourceUi;

namespace {

void AddOffer(SceneObject& card) {
  SceneObject& offer =
      AddSunburst(card, "Offer", {{0, 96}, {440, 440}}, Palette::kSky.WithAlpha(0.6f));
  AddSprite(offer, "Energy", {{}, {240, 240}}, "icons/energy").Object().Add<Corvane::Pulse>();
  AddLabel(offer, "Amount", {{120, -70}, {170, 120}}, Text::Outlined(96, Palette::kGold),
           "+" + std::to_string(Corvane::GlobalVariables::livesRewardedOnWatchAd));
}

void BuildOutOfEnergy(SceneObject& screen) {
  auto& ui = screen.Add<OutOfResourceUi>();
  const Popup popup = AddPopup(screen, {960, 720}, "OUT OF ENERGY");
  popup.ribbon.sprite = kRedRibbon;
  AddOffer(popup.card);
  ui.message = AddLabel(popup.card, "Countdown", {{0, -92}, {800, 70}}, Text::Heading(50));
  AddLabel(popup.card, "Hint", {{0, -148}, {800, 44}}, Text::Caption(34),
           "or watch a short video and play on now");
  ui.watchVideoButton =
      AddButton(popup.card, "WatchVideoForReward", {{0, -256}, {620, kButtonSize.y}},
                {"WATCH VIDEO", "icons/video"}, OutOfResourceUi::WatchVideoForReward);
  AddCloseButton(popup, "CloseOutOfResource", OutOfResourceUi::CloseOutOfResource);
}

}  // namespace

ObjectTemplate OutOfEnergyScreen() { return {"OutOfResourceUi", BuildOutOfEnergy}; }

}  // namespace content
