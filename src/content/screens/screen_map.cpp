/*
 * Gathers the screen templates into one dictionary keyed by Screen, built anew on each call; the
 * game options reach the home screen whole, while the HUD gets just their batting part.
 */
#include "content/screens/screen_map.h"

#include "content/screens/match_screens.h"
#include "content/screens/menu_screens.h"

namespace content {

using Corvane::P2::Screen;

Corvane::P2::ScreenObjectDictionary ScreenMap(const GameOptions& options) {
  return {
      {Screen::Home, HomeScreen(options)},
      {Screen::Match_Details, MatchDetailsScreen()},
      {Screen::Settings, SettingsScreen()},
      {Screen::OutOfResource, OutOfEnergyScreen()},
      {Screen::HUD, HudScreen(options.batting)},
      {Screen::OverChange, OverChangeScreen()},
      {Screen::SaveWicket, SaveWicketScreen()},
      {Screen::GameOver, ResultScreen()},
      {Screen::WicketCutScene, WicketCutsceneScreen()},
  };
}

}  // namespace content
