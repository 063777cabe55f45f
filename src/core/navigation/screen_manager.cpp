/*
 * Opens and closes screens as copies of templates under a canvas. A request is checked first, then
 * the old screens are destroyed or hidden at once, and a routine makes the new copy at the end of
 * the frame. m_CurrentScreen holds the base, and m_AdditiveScreenStack holds what lies above it,
 * the newest at the back.
 */
#include "core/navigation/screen_manager.h"

#include <stdexcept>
#include <utility>

#include "engine/device/log.h"
#include "engine/scene/world.h"

namespace Corvane::P2 {

using namespace engine;

void ScreenManager::OnCreate() {
  if (Instance) {
    Object().Destroy();
  } else {
    Instance = this;
  }
}

void ScreenManager::OnFirstFrame() { ChangeScreen(m_StartupScreen, ScreenType::Replace); }

void ScreenManager::ChangeScreen(Screen newScreen, ScreenType screenType) {
  // Both checks come before any screen is touched, so a failed request leaves the open ones alone.
  // CreateScreen relies on them when it looks the template up again.
  const auto entry = m_Screens.find(newScreen);
  if (entry == m_Screens.end()) {
    Log::Error("Could not find " + ScreenName(newScreen) +
               " screen key/enum within Screen Manager inspector window");
    return;
  }
  if (!entry->second) {
    Log::Error(
        "Could not find prefab for " + ScreenName(newScreen) +
        " screen you can assign the empty field through the Screen Manager inspector window");
    return;
  }

  if (screenType == ScreenType::Replace) {
    // The base screen goes first, then the stacked ones. The base keeps its now empty reference
    // until the new screen takes its place.
    if (m_CurrentScreen) m_CurrentScreen->Destroy();
    DestroyStackedScreens();
    StartRoutine(DelayedInstantiate(newScreen));
    return;
  }
  if (screenType == ScreenType::Additive_Hide && m_CurrentScreen) m_CurrentScreen->Hide();
  StartRoutine(DelayedAdditiveInstantiate(newScreen));
}

void ScreenManager::CloseLastAdditiveScreen() {
  if (m_AdditiveScreenStack.empty()) return;
  const Ref<SceneObject> top = m_AdditiveScreenStack.back();
  m_AdditiveScreenStack.pop_back();
  if (top) top->Destroy();
  // Only an empty stack brings the base back: with two screens stacked, the first close leaves the
  // base as it is and the second shows it.
  if (m_AdditiveScreenStack.empty() && m_CurrentScreen) m_CurrentScreen->Show();
}

void ScreenManager::RemoveAllScreens() {
  DestroyStackedScreens();
  if (const Ref<SceneObject> base = std::exchange(m_CurrentScreen, {})) base->Destroy();
}

void ScreenManager::DestroyStackedScreens() {
  // The exchange empties the member before the first Destroy, so the stack holds no reference to a
  // screen that is going away.
  for (const Ref<SceneObject>& screen : std::exchange(m_AdditiveScreenStack, {})) {
    if (screen) screen->Destroy();
  }
}

Routine ScreenManager::DelayedInstantiate(Screen newScreen) {
  co_await EndOfFrame();
  m_CurrentScreen = CreateScreen(newScreen);
}

Routine ScreenManager::DelayedAdditiveInstantiate(Screen newScreen) {
  co_await EndOfFrame();
  // The screen joins the stack only now. A close requested earlier in the same frame therefore
  // acts on the screen beneath it.
  m_AdditiveScreenStack.emplace_back(CreateScreen(newScreen));
}

SceneObject& ScreenManager::CreateScreen(Screen screen) {
  if (m_CanvasParent.WasDestroyed()) m_CanvasParent = GetCanvasTransform();
  return World::Current().Instantiate(m_Screens.at(screen), m_CanvasParent.Get());
}

SceneObject& ScreenManager::GetCanvasTransform() {
  if (SceneObject* canvas = World::Current().FindTagged("Canvas")) return *canvas;
  throw std::runtime_error("no object is tagged Canvas");
}

}  // namespace Corvane::P2
