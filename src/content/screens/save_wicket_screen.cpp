/*
 * Builds the template of the popup that lets the player undo a dismissal for coins or a video, or
 * accept it. The builder puts a SaveWicketUi on the screen first. The helpers then fill the card
 * and store in that component references to the pictures, buttons and texts it works with. Button
 * handlers hold the component by reference, so it must live as long as the buttons do; here both
 * belong to the same screen.
 */
#include <string>

#include "content/screens/match_screens.h"
#include "content/theme/popup.h"
#include "screens/flourishes.h"
#include "screens/match/save_wicket_ui.h"

namespace content {

using namespace engine;
using Corvane::P2::SaveWicketUi;

namespace {

constexpr Vec2 kCardSize{1340, 800};
// The card reaches 670 to either side of its middle. The umpire fills -620 to -60 and the choices
// 0 to 610, so a wider picture soon runs into the buttons.
constexpr Place kUmpirePlace{{-340, 10}, {560, 540}};
constexpr float kChoicesX = 305;
constexpr Vec2 kChoiceSize{610, 132};

SceneObject& AddUmpire(SceneObject& card, const std::string& name, const char* sprite,
                       const char* verdict, Colour colour) {
  SceneObject& umpire = AddSprite(card, name, kUmpirePlace, sprite).Object();
  AddLabel(umpire, name + "Text", {{0, -56}, {560, 80}, Anchor::kBottom}, Text::Heading(50, colour),
           verdict);
  return umpire;
}

// The three pictures lie in the same place and none is hidden here, so they overlap until the
// component's references are used to pick one.
void AddUmpires(SceneObject& card, SaveWicketUi& offer) {
  offer.umpireImageChecking =
      AddUmpire(card, "UmpireChecking", "umpire/checking", "Under review...", Palette::kText);
  offer.umpireImageNoBall =
      AddUmpire(card, "UmpireNoBall", "umpire/no_ball", "NO BALL! Not out", Palette::kGrass);
  offer.umpireImageOut = AddUmpire(card, "UmpireOut", "umpire/out", "OUT!", Palette::kRed);
  offer.umpireImageNoBall->Add<Corvane::PopIn>();
  offer.umpireImageOut->Add<Corvane::PopIn>();
}

/// The price sits on a plate beside the button and not in it, so it is not greyed with it.
void AddCoinChoice(SceneObject& choices, SaveWicketUi& offer, float y) {
  constexpr float kPriceWidth = 250;
  // The button takes what the plate and a gap of 16 leave: 610 - 250 - 16 = 344. Centred at 133 it
  // spans -39 to 305, and the plate, centred at -180, spans -305 to -55.
  const Vec2 buttonSize{kChoiceSize.x - kPriceWidth - 16, kChoiceSize.y};
  offer.consumeTokenButton = AddButton(
      choices, "ExtraLifeConsumeToken", {{(kChoiceSize.x - buttonSize.x) / 2, y}, buttonSize},
      {.label = "PAY"}, [&offer] { offer.ExtraLifeConsumeToken(); });
  SceneObject& plate = AddWell(
      choices, "Price", {{(kPriceWidth - kChoiceSize.x) / 2, y}, {kPriceWidth, kChoiceSize.y}}, 32);
  AddSprite(plate, "Coin", {{54, 0}, Vec2{72}, Anchor::kLeft}, "icons/coin");
  offer.requiredTokenCountText =
      AddLabel(plate, "PriceText", {{40, 0}, {144, 80}}, Text::Heading(54));
}

void AddChoices(SceneObject& card, SaveWicketUi& offer) {
  SceneObject& choices = AddGroup(card, "Choices", {{kChoicesX, 0}, {kChoiceSize.x, kCardSize.y}});
  // The group covers the offer, the price and the three buttons together. The balance counter is
  // added to the card instead, so it stays outside.
  offer.choices = choices.Add<CanvasGroup>();
  AddLabel(choices, "Offer", {{0, 240}, {kChoiceSize.x, 110}}, Text::Wrapped(Text::Body(40)),
           "Overturn the decision and bat on, or the match is lost.");
  AddCoinChoice(choices, offer, -4);
  offer.watchVideoButton =
      AddButton(choices, "ExtraLifeConsumeRewardedAd", {{0, -154}, kChoiceSize},
                {"WATCH VIDEO", "icons/video", Palette::kBlue},
                [&offer] { offer.ExtraLifeConsumeRewardedAd(); });
  AddButton(choices, "ExtraLifeAcceptDefeat", {{0, -298}, {kChoiceSize.x, 104}},
            {.label = "ACCEPT DEFEAT", .colour = Palette::kSlate},
            [&offer] { offer.ExtraLifeAcceptDefeat(); });
}

}  // namespace

ObjectTemplate SaveWicketScreen() {
  return {"SaveWicketUi", [](SceneObject& screen) {
            const Popup popup = AddPopup(screen, kCardSize, "SAVE YOUR WICKET");
            // The Popup is const, but its ribbon is a reference, so the ribbon's sprite can still
            // be changed through it.
            popup.ribbon.sprite = kRedRibbon;
            auto& offer = screen.Add<SaveWicketUi>();
            AddUmpires(popup.card, offer);
            AddChoices(popup.card, offer);
            offer.totalTokenCountText =
                AddCounter(popup.card, "Balance", {{kChoicesX, 128}, {380, 60}}, "icons/coin");
          }};
}

}  // namespace content
