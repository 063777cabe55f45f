/*
 * Tests the screen manager's stack and the fade that covers a change of screens. The stack is read
 * from the canvas's children, bottom first, with hidden screens in brackets, so one string shows
 * both order and visibility. Opening takes effect by the next frame, which is why Open() runs
 * frames after asking, while closing and the removal done by a replace are seen at once.
 */
#include "core/navigation/screen_manager.h"
#include "core/navigation/screen_transition.h"
#include "support/world_test.h"

namespace {

using namespace engine;
using namespace Corvane::P2;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Navigation : public WorldTest {
 protected:
  Navigation() {
    SpawnManager();
    RunFrames();
  }

  void SpawnManager() {
    Spawn<ScreenManager>([this](ScreenManager& manager) {
      for (const Screen screen : {Screen::Home, Screen::HUD, Screen::Settings, Screen::GameOver}) {
        manager.m_Screens[screen] = {ScreenName(screen), [](SceneObject&) {}};
      }
      // SaveWicket has an entry but no template, whereas OverChange has no entry at all; the two
      // cases are reported with different messages.
      manager.m_Screens[Screen::SaveWicket] = {};
      manager.m_CanvasParent = canvas;
    });
  }

  void Open(Screen screen, ScreenType type) {
    ScreenManager::Instance->ChangeScreen(screen, type);
    RunFrames();
  }

  /// The open screens from the bottom up, hidden ones in brackets.
  std::string Screens() const {
    std::string list;
    for (const auto& screen : canvas->Children()) {
      // Whatever follows the first bracket in an object's name is dropped; a name without one is
      // kept whole.
      const std::string name = screen->name.substr(0, screen->name.find('('));
      list += screen->IsShown() ? name + ' ' : '[' + name + "] ";
    }
    return list;
  }

  // Built by its initialiser, the canvas exists before the constructor body spawns the manager
  // that points to it.
  Ref<SceneObject> canvas = Build([](SceneObject&) {});
};

TEST_F(Navigation, StacksHidesAndReplaces) {
  EXPECT_EQ(Screens(), "Home ");
  Open(Screen::Settings, ScreenType::Additive_Hide);
  Open(Screen::GameOver, ScreenType::Additive);
  EXPECT_EQ(Screens(), "[Home] Settings GameOver ");
  ScreenManager::Instance->CloseLastAdditiveScreen();
  EXPECT_EQ(Screens(), "[Home] Settings ");
  ScreenManager::Instance->CloseLastAdditiveScreen();
  // With nothing stacked, this further close must leave the base screen alone.
  ScreenManager::Instance->CloseLastAdditiveScreen();
  EXPECT_EQ(Screens(), "Home ");

  Open(Screen::Settings, ScreenType::Additive_Hide);
  ScreenManager::Instance->ChangeScreen(Screen::HUD, ScreenType::Replace);
  // The old screens are gone already and the new one has not come yet, so for a moment the canvas
  // is empty.
  EXPECT_EQ(Screens(), "");
  RunFrames();
  EXPECT_EQ(Screens(), "HUD ");
}

TEST_F(Navigation, AScreenWithoutATemplateChangesNothing) {
  Open(Screen::OverChange, ScreenType::Replace);
  Open(Screen::SaveWicket, ScreenType::Additive_Hide);
  EXPECT_EQ(Screens(), "Home ");
  EXPECT_THAT(log, ElementsAre(HasSubstr("Could not find OverChange screen key/enum"),
                               HasSubstr("Could not find prefab for SaveWicket screen")));
}

TEST_F(Navigation, ASecondManagerOpensNothingAndALostCanvasIsFoundByItsTag) {
  SpawnManager();
  RunFrames();
  EXPECT_EQ(Screens(), "Home ");

  canvas->Destroy();
  // The manager still refers to the destroyed canvas, so only the tag can lead it to this one.
  canvas = Build([](SceneObject& object) { object.tag = "Canvas"; });
  Open(Screen::HUD, ScreenType::Replace);
  EXPECT_EQ(Screens(), "HUD ");
}

struct Farewell : Component {
  void OnDestroy() override { gone->push_back(Object().name.substr(0, Object().name.find('('))); }
  // The list belongs to the test and must outlive the screens that write to it.
  std::vector<std::string>* gone = nullptr;
};

TEST_F(Navigation, AReplaceDestroysTheBaseScreenBeforeTheStackedOnes) {
  std::vector<std::string> gone;
  for (const Screen screen : {Screen::Home, Screen::Settings, Screen::GameOver}) {
    ScreenManager::Instance->m_Screens[screen] = {
        ScreenName(screen), [&gone](SceneObject& it) { it.Add<Farewell>().gone = &gone; }};
  }
  // The Home opened during set-up was made from the old template and carries no Farewell, so it is
  // replaced by one that does.
  Open(Screen::Home, ScreenType::Replace);
  Open(Screen::Settings, ScreenType::Additive_Hide);
  Open(Screen::GameOver, ScreenType::Additive);
  ScreenManager::Instance->ChangeScreen(Screen::HUD, ScreenType::Replace);
  EXPECT_THAT(gone, ElementsAre("Home", "Settings", "GameOver"));
}

using Transition = WorldTest;

TEST_F(Transition, SwapsAtOnceOrUnderTheCoverOfItsFade) {
  SceneObject& panel = Build([](SceneObject& object) {
    object.Add<CanvasGroup>();
    object.Add<ScreenTransition>();
  });
  auto& transition = *panel.Get<ScreenTransition>();
  // Held by reference, so it follows the fade as frames run.
  const float& alpha = panel.Get<CanvasGroup>()->alpha;
  std::vector<bool> calls;
  const auto note = [&](bool activate) { calls.push_back(activate); };
  transition.Init();

  // Without a fade the callback runs within the call itself, and the panel ends hidden.
  transition.SwapScreens(false, note, true, {}, false);
  EXPECT_THAT(std::exchange(calls, {}), ElementsAre(true));
  EXPECT_FALSE(panel.IsShown());

  for (int round = 0; round < 2; ++round) {
    transition.SwapScreens(true, note, true, note, false);
    RunFrames(17);
    // The cover is almost opaque by now and still nothing has been swapped, so the change cannot
    // be seen.
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_GT(alpha, 0.95f);
    RunSeconds(1);
    // Both callbacks have run once, with true and then false. Emptying the list here lets the
    // second round show that the transition can be used again.
    EXPECT_THAT(std::exchange(calls, {}), ElementsAre(true, false));
    EXPECT_TRUE(panel.IsShown());
    EXPECT_EQ(alpha, 0);
  }
}

}  // namespace
