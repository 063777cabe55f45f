/*
 * Shows coins and energy by listening to StoreManager and LivesTimer, and slides the timer panel
 * in and out. OnEnable subscribes, fills the texts and builds two paused tweens; OnFirstFrame then
 * makes the first choice between showing and hiding. Later energy changes take the same choice
 * through ToggleEnergyTimerDisplay. While the panel is shown, a named repeating call refreshes the
 * texts every second.
 */
#include "screens/menu/top_bar_ui.h"

#include "core/corvane_utils.h"
#include "core/navigation/screen_manager.h"
#include "progress/lives_timer.h"
#include "progress/store_manager.h"
#include "services/analytics/all_analytics_manager.h"

namespace Corvane::P2 {

using namespace engine;

namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr const char* kRefreshCall = "UpdateEnergyCountAndTimer";

}  // namespace

void TopBarUi::OnEnable() {
  StoreManager::onStoreGiveCallback.Add(this, [this] { StoreManager_OnStoreGiveCallback(); });
  LivesTimer::Instance()->onEnergyChanged.Add(
      this, [this](const std::string& text) { OnEnergyChanged(text); });
  UpdateCoinCount();
  UpdateEnergyCountAndTimer();
  SetupTweens();
}

void TopBarUi::OnFirstFrame() {
  const auto lives = LivesTimer::Instance();
  ToggleEnergyTimerDisplay(lives ? lives->LivesText() : "");
}

void TopBarUi::OnDisable() {
  StoreManager::onStoreGiveCallback.Remove(this);
  // The timer may already be gone when the bar is disabled, for instance at shutdown, so it is
  // checked first.
  if (const auto lives = LivesTimer::Instance()) lives->onEnergyChanged.Remove(this);
}

void TopBarUi::OpenSettings() {
  ScreenManager::Instance->ChangeScreen(Screen::Settings, ScreenType::Additive);
  AllAnalyticsManager::instance->RecordSettingsClick();
}

void TopBarUi::OnClickLoseEnergy() { LivesTimer::Instance()->SpendLife(); }

void TopBarUi::OnEnergyChanged(const std::string& currentEnergyCount) {
  CorvaneUtils::Log("Energy Changed event Called");
  ToggleEnergyTimerDisplay(currentEnergyCount);
  UpdateEnergyCountAndTimer();
}

void TopBarUi::UpdateCoinCount() {
  coinCount->text = std::to_string(StoreManager::GetBalance(StoreManager::COINS_ITEM_ID));
}

void TopBarUi::UpdateEnergyCountAndTimer() {
  const auto lives = LivesTimer::Instance();
  // Both energy texts are optional, and a missing one is skipped.
  if (currentLifeText) {
    currentLifeText->text = GetCurrentLivesMsg() + "/" + std::to_string(lives->MaxLives());
  }
  if (lifeTimerText) lifeTimerText->text = lives->TimeLeftText();
}

std::string TopBarUi::GetCurrentLivesMsg() {
  return std::to_string(LivesTimer::Instance()->Lives());
}

void TopBarUi::SetupTweens() {
  // Only y moves, from -40 to -110 on the way out. The two positions share x -320, so the
  // whole-vector comparisons in ShowEnergyTimer and HideEnergyTimer can match once a slide has
  // ended. Kept and paused, a tween can be restarted for each slide.
  const auto slideTo = [this](Vec2 position, Ease ease) {
    return TweenAnchoredY(*timerHolder, position.y, kSlideSeconds, Snap::WholeUnits)
        .WithEase(ease)
        .Kept()
        .Paused();
  };
  SceneObject& panel = timerHolder->Object();
  showTween = slideTo(timerHolderEndPos, Ease::OutQuad).WhenStarted([&panel] { panel.Show(); });
  hideTween = slideTo(timerHolderStartPos, Ease::InQuad).WhenCompleted([&panel] { panel.Hide(); });
}

void TopBarUi::ToggleEnergyTimerDisplay(const std::string& currentEnergyCount) {
  // The choice is made on the text, not on MaxLives: "10" hides the panel, while "9" or an empty
  // text shows it. A change to the maximum or to the text's format must be matched here.
  if (currentEnergyCount == "∞" || currentEnergyCount == "10") {
    CorvaneUtils::Log("Energy Full Reached - " + currentEnergyCount);
    HideEnergyTimer();
  } else {
    CorvaneUtils::Log("Energy Not Full - " + currentEnergyCount);
    ShowEnergyTimer();
  }
}

void TopBarUi::ShowEnergyTimer() {
  CorvaneUtils::LogWarning("TopBarUI, Show EnergyTimer");
  // Energy can change several times while the panel is out, and without this each change would add
  // another repeating call.
  CancelCalls(kRefreshCall);
  CallRepeating(
      1, 1, [this] { UpdateEnergyCountAndTimer(); }, kRefreshCall);
  timerHolder->Object().Show();
  // A slide back that went on would end by hiding a panel that is wanted again.
  hideTween.Pause();
  if (timerHolder->anchoredPosition != timerHolderEndPos) showTween.Restart();
}

void TopBarUi::HideEnergyTimer() {
  CorvaneUtils::LogWarning("TopBarUI, Hide EnergyTimer");
  CancelCalls(kRefreshCall);
  // Stops a slide out that is still running, so that the two tweens do not both drive the same y.
  showTween.Pause();
  if (timerHolder->anchoredPosition != timerHolderStartPos) hideTween.Restart();
}

}  // namespace Corvane::P2
