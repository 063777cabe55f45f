#include "content/screens/career_map.h"

#include <string>

#include "content/screens/map_pages.h"
#include "content/theme/widgets.h"
#include "engine/ui/button.h"
#include "screens/flourishes.h"
#include "screens/menu/career_map_anims_ui.h"
#include "screens/menu/page_caption.h"

namespace content {

using namespace engine;
using namespace Corvane;

namespace {

constexpr Vec2 kIconSize{184, 184};
constexpr Vec2 kBorderSize{400, MapPage::kSize.y};
/// Reaches the pages on either side of the one in view, and no further.
constexpr float kLookAhead = MapPage::kSize.x * 0.9f;

/// An arch over the icon.
constexpr struct {
  Place place;
  float tilt;
} kIconStars[] = {
    {{{-62, 84}, {64, 64}}, 22}, {{{0, 106}, {76, 76}}, 0}, {{{62, 84}, {64, 64}}, -22}};

Vec2 PageCentre(int page) { return {static_cast<float>(page) * MapPage::kSize.x, 0}; }

void AddScenery(SceneObject& content) {
  const auto& pages = MapPages();
  for (int i = 0; i < std::ssize(pages); ++i) {
    const std::string name = "Page" + std::to_string(i + 1);
    AddSprite(content, name, {PageCentre(i), MapPage::kSize}, pages[i].sprite).lookAhead =
        kLookAhead;
  }
  for (int i = 0; i < std::ssize(pages); ++i) {
    const Vec2 leftEdge = PageCentre(i) - Vec2{MapPage::kSize.x / 2, 0};
    AddSprite(content, "Border", {leftEdge, kBorderSize}, "map/border").lookAhead = kLookAhead;
  }
}

SceneObject& AddCurrentLevelGlow(SceneObject& icon) {
  SceneObject& glow = AddSunburst(icon, "ActiveGlow", {{0, 8}, {440, 440}}, Colour::Hex(0xFFF3B0));
  SceneObject& pin = AddSprite(glow, "Pin", {{0, 80}, {112, 140}}, "map/pin").Object();
  RectOf(pin).pivot = Anchor::kBottom;
  pin.Add<Pulse>().peakScale = 1.14f;
  return glow;
}

P2::LevelIconUi& AddLevelIcon(SceneObject& content, int levelNumber, Vec2 position) {
  SceneObject& object =
      AddGroup(content, "Level" + std::to_string(levelNumber), {position, kIconSize});
  object.Add<Button>();
  auto& icon = object.Add<P2::LevelIconUi>();
  icon.lockedIcon = "map/level_locked";
  icon.unlockedIcon = "map/level_crossed";
  icon.activeIcon = "map/level_current";
  icon.activeGlow = AddCurrentLevelGlow(object);
  icon.activeGlow->Hide();
  icon.centralIcon = AddSprite(object, "Face", {{}, kIconSize}, icon.lockedIcon);
  icon.levelNumber = AddLabel(object, "Number", {{0, 10}, {120, 100}}, Text::Heading(72));
  for (std::size_t i = 0; i < icon.stars.size(); ++i) {
    icon.stars[i] = AddSprite(object, "Star", kIconStars[i].place, "icons/star");
    SceneObject& star = icon.stars[i]->Object();
    star.SetLocalEuler({0, 0, kIconStars[i].tilt});
    // Untinted, so that a star that has been blacked out reads as an empty setting.
    star.Add<UiImage>("map/star_setting");
  }
  return icon;
}

void AddLockedMessage(SceneObject& view, SceneObject& content) {
  SceneObject& message = AddPill(view, "LockedMessage", {{}, {380, 80}});
  message.Hide();
  message.SetLocalScale(Vec3{0.6f});
  AddSprite(message, "Lock", {{54, 0}, {48, 48}, Anchor::kLeft}, "icons/lock", Palette::kGold);
  AddLabel(message, "Label", {{30, 0}, {270, 60}}, Text::Heading(40), "Level locked");

  auto& anims = content.Add<P2::CareerMapAnimsUi>();
  anims.lockedMsg = RectOf(message);
  anims.lockedMsgRt = message.Add<CanvasGroup>();
}

void AddPageCaption(SceneObject& screen, PagedScrollView& view) {
  constexpr float kDotPitch = 28;
  SceneObject& plaque = AddCard(screen, "PageCaption", {{0, -80}, {420, 112}, Anchor::kTop}, 32);
  auto& caption = plaque.Add<PageCaption>();
  caption.view = view;
  caption.title = AddLabel(plaque, "PageTitle", {{0, 14}, {380, 60}}, Text::Heading(42));

  Vec2 dot{-kDotPitch * static_cast<float>(view.pageCount - 1) / 2, -30};
  for (const MapPage& page : MapPages()) {
    AddBox(plaque, "Dot", {dot, {12, 12}}, Flat(Palette::kEdge, 6));
    caption.pages.push_back({page.title, dot});
    dot.x += kDotPitch;
  }
  caption.marker =
      RectOf(AddBox(plaque, "Marker", {{}, {20, 20}}, Flat(Palette::kGold, 10)).Object());
}

}  // namespace

P2::CareerMapUi& AddCareerMap(SceneObject& screen) {
  SceneObject& window = AddStretchedRect(screen, "CareerMap").Object();
  SceneObject& content = AddGroup(window, "Pages", {});
  auto& view = window.Add<PagedScrollView>();
  view.content = RectOf(content);
  view.pageCount = static_cast<int>(MapPages().size());
  view.pagePitch = MapPage::kSize.x;

  auto& map = screen.Add<P2::CareerMapUi>();
  map.scrollSnap = view;
  AddScenery(content);
  for (int level = 0; level < GlobalVariables::TotalLevelsInGame; ++level) {
    const int page = level / GlobalVariables::LevelsPerMapPage;
    const Vec2 stop = MapPages().at(page).stops[level % GlobalVariables::LevelsPerMapPage];
    map._levelIconUi[level] = AddLevelIcon(content, level + 1, PageCentre(page) + stop);
  }
  AddLockedMessage(window, content);
  AddPageCaption(screen, view);
  return map;
}

}  // namespace content
