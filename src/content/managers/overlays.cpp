/*
 * Builds the layers that lie over the game: the advert screen, the toast and the debug panel, each
 * on a canvas of its own. In each case a controller component goes on the canvas and the visible
 * part starts hidden beneath it. The controller is then given references to the widgets it drives,
 * while the buttons call back into the controller. Those callbacks hold references, so the
 * controllers and panels must live as long as the buttons do.
 */
#include "content/managers/overlays.h"

#include <functional>
#include <string>
#include <utility>

#include "content/theme/popup.h"
#include "engine/graphics/video_player.h"
#include "engine/ui/canvas.h"
#include "services/ads/advert_screen.h"
#include "services/ads/generic_ad_manager2.h"
#include "services/analytics/all_analytics_manager.h"
#include "services/debug_options.h"
#include "services/toast_overlay.h"

using namespace engine;

namespace content {
namespace {

// Higher orders lie on top: a toast stays readable over an advert, and an advert covers the debug
// panel.
constexpr int kDebugOrder = 900;
constexpr int kAdvertOrder = 1000;
constexpr int kToastOrder = 1100;

SceneObject& AddCanvas(SceneObject& scene, std::string name, int sortingOrder) {
  SceneObject& canvas = scene.AddChild(std::move(name));
  canvas.Add<Canvas>().sortingOrder = sortingOrder;
  return canvas;
}

void AddAdvertVideo(SceneObject& cover) {
  // Seen only if the clip cannot be played.
  AddSprite(cover, "AdPoster", {{}, {900, 320}}, "logo");
  // The clip is 16:9, and the largest such rectangle that fits any window is the reference size.
  SceneObject& video = AddGroup(cover, "AdVideo", {{}, Canvas::kReferenceSize});
  auto& player = video.Add<VideoPlayer>();
  player.clip = "advert";
  player.loops = false;
  // Asks the player for its frame on each call instead of keeping one. The player sits on the same
  // object as the image, so the captured reference lasts as long as the image.
  video.Add<UiImage>().videoFrame = [&player] { return player.Frame(); };
}

/// Along the bottom edge. Returns the part that grows.
UiRect& AddProgressBar(SceneObject& cover) {
  constexpr float kHeight = 14;
  // The width of 0 is added to the span between the two bottom corners, so the bar is as wide as
  // the cover. Half its height as the offset rests it on the edge.
  UiRect& track = AddRect(cover, "AdProgress", {0, kHeight / 2}, {0, kHeight}, Anchor::kBottomLeft);
  track.anchorMax = Anchor::kBottomRight;
  track.Object().Add<UiBox>(Flat(Palette::kNavy));

  UiRect& fill = AddStretchedRect(track.Object(), "Fill");
  fill.Object().Add<UiBox>(Flat(Palette::kGold));
  return fill;
}

/// "Reward in" and a figure on a disc. Returns the figure.
UiText& AddCountdown(SceneObject& cover) {
  // Centred 350 from the right edge and 360 wide, the pill ends 170 short of it, which leaves the
  // corner to the close button.
  SceneObject& pill = AddPill(cover, "AdReward", {{-350, -88}, {360, 88}, Anchor::kTopRight});
  AddLabel(pill, "Caption", {{-36, 0}, {230, 60}}, Text::Body(40), "Reward in");
  // A corner radius of 34, half of the side of 68, makes the box a circle.
  SceneObject& disc =
      AddBox(pill, "Disc", {{-46, 0}, {68, 68}, Anchor::kRight}, Flat(Palette::kGold, 34)).Object();
  return AddLabel(disc, "AdCountdown", {{}, {60, 60}}, Text::Body(46, Palette::kNavy));
}

}  // namespace

void AddAdvertScreen(SceneObject& scene) {
  SceneObject& canvas = AddCanvas(scene, "Canvas-Advert", kAdvertOrder);
  // Added first, so that the callbacks below can refer to it. It sits on the canvas and not on the
  // cover, so hiding the cover does not hide the object that has to bring it back.
  auto& screen = canvas.Add<AdvertScreen>();

  SceneObject& cover = AddStretchedRect(canvas, "Advert").Object();
  cover.Hide();
  cover.Add<UiBox>(Flat(Palette::kNavyDeep));
  // The whole cover counts as a press on the advert. The close button is added later and so lies
  // above this area.
  cover.Add<PointerArea>().onPress = [&screen] { screen.OnClickAd(); };
  AddAdvertVideo(cover);

  SceneObject& badge = AddPill(cover, "AdBadge", {{96, -88}, {116, 64}, Anchor::kTopLeft});
  AddLabel(badge, "Caption", {{}, {90, 48}}, Text::Caption(32), "AD");
  AddButton(cover, "OnClickCloseAd", {{-88, -88}, kIconButtonSize, Anchor::kTopRight},
            {.icon = "icons/close", .colour = Palette::kRed},
            [&screen] { screen.OnClickCloseAd(); });

  // The controller gets its widgets last, once they exist, so it must not be asked to show an
  // advert before this function ends.
  screen.cover = cover;
  screen.countdown = AddCountdown(cover);
  screen.progressBar = AddProgressBar(cover);
}

void AddToastOverlay(SceneObject& scene) {
  constexpr Vec2 kSize{1100, 92};
  SceneObject& canvas = AddCanvas(scene, "Canvas-Toast", kToastOrder);
  SceneObject& bubble = AddPill(canvas, "Toast", {{0, 76}, kSize, Anchor::kBottom});
  bubble.Hide();

  auto& overlay = canvas.Add<ToastOverlay>();
  overlay.bubble = bubble.Add<CanvasGroup>();
  // Starts hidden and fully faded, so that the bubble does not flash up at full strength when it
  // is first shown.
  overlay.bubble->alpha = 0;
  overlay.message = AddLabel(bubble, "ToastText", {{}, kSize - Vec2{80, 24}}, Text::Body(38));
}

void AddDebugTools(SceneObject& scene) {
  SceneObject& canvas = AddCanvas(scene, "Canvas-Debug", kDebugOrder);
  // Both components sit outside the panel, which is hidden at first, and the buttons inside the
  // panel call them.
  auto& options = canvas.Add<DebugOptions>();
  auto& testAds = canvas.Add<UiTestRewardAds>();

  SceneObject& panel = AddStretchedRect(canvas, "DebugOptionsPanel").Object();
  panel.Hide();
  options.debugOptionsPanel = panel;
  const Popup popup = AddPopup(panel, {1160, 860}, "Debug tools");
  AddCloseButton(popup, "CloseDebugOptions", [&panel] { panel.Hide(); });

  struct Action {
    // The name of the button's object; `label` is the text the player reads.
    const char* name;
    const char* label;
    std::function<void()> onClick;
  };
  // The lambdas refer to the components themselves and not to locals of this function, so they
  // stay valid after it returns. The analytics entry looks up its manager when pressed, so that
  // manager may be added after this panel but must exist by then.
  const Action actions[] = {
      {"UnlockAllLevels", "Unlock all levels", [&options] { options.UnlockAllLevels(); }},
      {"GainEnergy", "Gain energy", [&options] { options.GainEnergy(); }},
      {"ShowRewardedAd", "Rewarded ad", [&options] { options.ShowRewardedAd(); }},
      {"ShowInterstitialAd", "Interstitial ad", [&options] { options.ShowInterstitialAd(); }},
      {"OnClickRewardAds", "Test ad", [&testAds] { testAds.OnClickRewardAds(); }},
      {"TestAnalyticsEvent", "Test analytics",
       [] { AllAnalyticsManager::instance->TestAnalyticsEvent(); }},
      {"toggleSoundFxMute", "Mute effects", [&options] { options.toggleSoundFxMute(); }},
  };
  constexpr Vec2 kFirstPlace{-265, 255};
  constexpr Vec2 kPitch{530, -134};
  // Fills two columns row by row, downwards as the y step is negative. Entry 3 goes to column 1,
  // row 1, at (265, 121), and the seventh stands alone on the left of the fourth row at y = -147.
  // Further rows would come closer to the key list below.
  for (int i = 0; const Action& action : actions) {
    const Place place{kFirstPlace + kPitch * Vec2(i % 2, i / 2), {490, 108}};
    AddButton(popup.card, action.name, place, {.label = action.label, .colour = Palette::kBlue},
              action.onClick);
    ++i;
  }
  AddLabel(popup.card, "Keys", {{0, 115}, {1040, 130}, Anchor::kBottom}, Text::Caption(30),
           "D: this panel     S: save     1: 5000 coins     2: result screen\n"
           "3: lose energy     Q: next ball     W: random outcome\n"
           "Backspace: delete the preferences");
}

}  // namespace content
