/*
 * Builds the settings popup: two rows, each a label and an icon with a switch on it, and a close
 * button. The switches are stored in the SettingsUi component, but their handlers are static
 * functions, so no handler holds on to the component.
 */
#include <string>
#include <utility>

#include "content/screens/menu_screens.h"
#include "content/theme/popup.h"
#include "screens/menu/settings_ui.h"

namespace content {

using namespace engine;
using Corvane::P2::SettingsUi;

namespace {

// The switch is 200 wide, so it spans 170 to 370 in a row that ends at 400, and clears the label,
// which ends at 150.
constexpr Vec2 kTogglePosition{270, 0};

SceneObject& AddSettingRow(SceneObject& card, float y, const std::string& label, Sprite icon) {
  SceneObject& row = AddWell(card, label, {{0, y}, {800, 144}}, 32);
  AddSprite(row, "Icon", {{-320, 0}, {76, 76}}, std::move(icon), Palette::kSky);
  AddLabel(row, "Label", {{-50, 0}, {400, 80}}, Text::Left(Text::Heading(52)), label);
  return row;
}

void BuildSettings(SceneObject& screen) {
  auto& settings = screen.Add<SettingsUi>();
  const Popup popup = AddPopup(screen, {920, 480}, "SETTINGS");
  settings.soundToggle = AddToggle(AddSettingRow(popup.card, 56, "Sound", "icons/sound"),
                                   "OnToggleSound", kTogglePosition, SettingsUi::OnToggleSound);
  settings.musicToggle = AddToggle(AddSettingRow(popup.card, -110, "Music", "icons/music"),
                                   "OnToggleMusic", kTogglePosition, SettingsUi::OnToggleMusic);
  AddCloseButton(popup, "CloseSettings", SettingsUi::CloseSettings);
}

}  // namespace

ObjectTemplate SettingsScreen() { return {"SettingsUi", BuildSettings}; }

}  // namespace content
