#pragma once

#include <map>
#include <vector>

#include "core/navigation/screen.h"
#include "engine/scene/object_template.h"

namespace Corvane::P2 {

using ScreenObjectDictionary = std::map<Screen, engine::ObjectTemplate>;

/// Opens and closes screens for the whole run: one base screen and a stack of screens above it.
/// Each is a new copy of its template. A second manager destroys its own object.
class ScreenManager final : public engine::Component {
 public:
  static inline engine::Ref<ScreenManager> Instance;

  ScreenObjectDictionary m_Screens;
  /// Once destroyed it is replaced by the object tagged "Canvas".
  engine::Ref<engine::SceneObject> m_CanvasParent;
  Screen m_StartupScreen = Screen::Home;

  /// Hides or destroys the old screens now; the new one exists from the end of the frame. A screen
  /// without a template is logged and changes nothing.
  void ChangeScreen(Screen newScreen, ScreenType screenType);

  /// Destroys the top of the stack now, and shows the base screen once the stack is empty.
  void CloseLastAdditiveScreen();

  /// Screens that were asked for earlier in this frame still open.
  void RemoveAllScreens();

 private:
  void OnCreate() override;
  void OnFirstFrame() override;

  /// Destroys every stacked screen and empties the stack.
  void DestroyStackedScreens();
  engine::Routine DelayedInstantiate(Screen newScreen);
  engine::Routine DelayedAdditiveInstantiate(Screen newScreen);
  engine::SceneObject& CreateScreen(Screen screen);
  static engine::SceneObject& GetCanvasTransform();

  engine::Ref<engine::SceneObject> m_CurrentScreen;
  std::vector<engine::Ref<engine::SceneObject>> m_AdditiveScreenStack;
};

/// A base for a screen that leads on to another.
class ScreenBase : public engine::Component {
 protected:
  static void ChangeScreen(Screen newState) {
    ScreenManager::Instance->ChangeScreen(newState, ScreenType::Replace);
  }
};

}  // namespace Corvane::P2
