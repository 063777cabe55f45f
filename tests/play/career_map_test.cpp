/*
 * Drives the career map by taps and swipes and checks which levels are open, what pops up and
 * which page shows. OpenMapWithStars begins with a given record, one number of stars for each
 * level from the first. ReturnFromMatch then rebuilds the map as if a match had just ended,
 * without playing one. LookOf turns an icon into a short text, so that several icons can be
 * compared at once.
 */
#include "core/navigation/screen_manager.h"
#include "play/menu_test.h"
#include "screens/menu/career_map_ui.h"

namespace {

using namespace Corvane;
using engine::Vec2;
using testing::ElementsAre;
using testing::Not;

class CareerMapTest : public MenuTest {
 protected:
  /// The icon's face, then * for each gold star and . for each black one, then ! for its glow.
  std::string LookOf(int level) const {
    const auto& icon = *game->Where("Level" + std::to_string(level)).Get<P2::LevelIconUi>();
    const engine::Sprite& face = icon.centralIcon->sprite;
    std::string look = face == icon.lockedIcon   ? "locked"
                       : face == icon.activeIcon ? "current"
                                                 : "crossed";
    for (const auto& star : icon.stars) {
      // Hidden stars add nothing, so a locked level reads as just "locked".
      if (star->Object().IsShown()) look += star->tint == engine::kWhite ? '*' : '.';
    }
    return icon.activeGlow->IsShown() ? look + '!' : look;
  }

  void ReturnFromMatch() {
    // The flag comes before the screen change because the new map acts on it as it opens.
    GlobalVariables::HasUserFinishedAnyLevel = true;
    P2::ScreenManager::Instance->ChangeScreen(P2::Screen::Home, P2::ScreenType::Replace);
    game->Wait(1);
  }

  // The finger moves a tenth of the way in each of ten frames, as a drag does, and the wait
  // afterwards lets the page finish turning. A positive distance goes to the right, which brings
  // back the page before.
  void Swipe(Vec2 from, float distance) {
    game->Down(0, from);
    for (float step = 1; step <= 10; ++step) {
      game->Step();
      game->Move(0, from + Vec2{distance * step / 10, 0});
    }
    game->Up(0);
    game->Wait(1.5);
  }
};

TEST_F(CareerMapTest, SendsANewPlayerToTheTutorialAndRecordsNothingOfTheMap) {
  options.skipTutorial = false;
  OpenMap();
  EXPECT_EQ(game->World().scenes.Active().name, "4_P1_Onboarding");
  EXPECT_THAT(TakeEvents(), Not(testing::Contains("dashboard_open")));
}

TEST_F(CareerMapTest, UnlocksOnlyTheLevelAfterTheLeadingRunOfStars) {
  // The run of stars breaks at level 3, which is therefore the current one. Level 4 stays locked
  // in spite of its two stars and shows none of them.
  OpenMapWithStars({1, 3, 0, 2});
  EXPECT_THAT((std::vector{LookOf(1), LookOf(2), LookOf(3), LookOf(4), LookOf(50)}),
              ElementsAre("crossed*..", "crossed***", "current!", "locked", "locked"));
  EXPECT_THAT(TakeEvents(), testing::IsSupersetOf({"level_3_unlocked", "dashboard_open"}));

  Tap("Level4");
  EXPECT_FALSE(Shows("OnClickPlay"));
  // The flag takes effect at the next tap, without opening the map again. Both taps are reported
  // as clicks, but only the second leads to a match.
  GlobalVariables::UnlockAllLevels = true;
  Tap("Level4");
  EXPECT_THAT(TextOf("MatchName"), testing::StartsWith("Level 4 - "));
  EXPECT_THAT(TakeEvents(), ElementsAre("level_click", "level_click", "match_play_trigger"));
}

TEST_F(CareerMapTest, TheLockedMessageRisesFromEachTappedIconAndGoes) {
  // Seven levels with one star each make level 8 the current one, so 9 and 10 are locked.
  OpenMapWithStars(std::vector(7, 1));
  for (const char* locked : {"Level9", "Level10"}) {
    Tap(locked);
    game->Wait(0.7);
    const Vec2 icon = game->MiddleOf(locked);
    // By now the message has risen 120 above the icon; y grows downwards. The second round shows
    // that it starts from the icon just tapped and not from the one before.
    const Vec2 message = game->MiddleOf("LockedMessage");
    EXPECT_NEAR(message.x, icon.x, 1) << locked;
    EXPECT_NEAR(message.y, icon.y - 120, 2) << locked;
  }
  game->Wait(0.5);
  EXPECT_FALSE(game->Where("LockedMessage").IsShown());
}

TEST_F(CareerMapTest, ASwipeFromAnIconTurnsThePageUnlessAPopupCoversIt) {
  OpenMapWithStars(std::vector(7, 1));
  EXPECT_EQ(TextOf("PageTitle"), "Coconut Cove");
  // The finger goes down and up on the map like a tap, yet level 6 must not open.
  Swipe(game->MiddleOf("Level6"), 400);
  EXPECT_EQ(TextOf("PageTitle"), "Village Green");
  EXPECT_FALSE(Shows("OnClickPlay"));

  Tap("Level5");
  // Level 5's details cover the map, so neither this swipe nor the tap on the settings may get
  // through to it.
  Swipe({1850, 700}, -400);
  Tap("OpenSettings");
  EXPECT_EQ(TextOf("PageTitle"), "Village Green");
  EXPECT_FALSE(Shows("CloseSettings"));
}

TEST_F(CareerMapTest, TwoFingersOpenOnePopup) {
  OpenMapWithStars({1, 1});
  TapTogether({"Level1", "Level2", "OpenSettings"});
  game->Wait(0.3);
  // Either popup may win. Closing the one that shows must take the dimmer away, which a second
  // popup would keep.
  Tap(Shows("CloseSettings") ? "CloseSettings" : "CloseMatchDetails");
  EXPECT_FALSE(Shows("Dimmer"));
}

TEST_F(CareerMapTest, AfterAMatchItOpensTheNextLevelIfThereIsOneBeyondTheFirst) {
  const struct {
    int crossed;
    const char* iconInView;
    // With nothing won, the next level is the first, which is not opened by itself. After 7 it is
    // level 8, and after 50 there is none.
    bool opens;
  } cases[] = {{0, "Level1", false}, {7, "Level8", true}, {50, "Level50", false}};
  for (const auto& [crossed, iconInView, opens] : cases) {
    SCOPED_TRACE(crossed);
    OpenMapWithStars(std::vector(crossed, 2));
    EXPECT_FALSE(Shows("OnClickPlay"));
    ReturnFromMatch();
    EXPECT_TRUE(Shows(iconInView));
    ASSERT_EQ(Shows("OnClickPlay"), opens);
    if (opens) {
      EXPECT_THAT(TextOf("MatchName"), testing::StartsWith("Level 8 - "));
    }
  }
}

TEST_F(CareerMapTest, ATapInTheMapsFirstFrameOpensNoSecondPopupOverTheDetails) {
  OpenMapWithStars({1, 1, 1});
  // The place is taken while the old map still stands, since the tap comes after only one frame of
  // the new one.
  const Vec2 icon = game->MiddleOf("Level2");
  GlobalVariables::HasUserFinishedAnyLevel = true;
  P2::ScreenManager::Instance->ChangeScreen(P2::Screen::Home, P2::ScreenType::Replace);
  game->Step();
  game->Down(0, icon);
  game->Up(0);
  game->Wait(1);
  EXPECT_THAT(TextOf("MatchName"), testing::StartsWith("Level 4 - "));
  Tap("CloseMatchDetails");
  // Level 2's details, had the early tap opened them, would now show from under those of level 4.
  EXPECT_FALSE(Shows("OnClickPlay"));
}

TEST_F(CareerMapTest, ARetryOpensThatLevelOnItsOwnPageOnce) {
  OpenMapWithStars(std::vector(7, 1));
  // This counts from 0, so 1 means level 2.
  P2::CareerMapUi::levelToReopen = 1;
  ReturnFromMatch();
  EXPECT_THAT(TextOf("MatchName"), testing::StartsWith("Level 2 - "));
  EXPECT_TRUE(Shows("Level2"));
  // Nothing is set again for this return, so the map goes to the next level as usual: the request
  // to reopen was used up by the first return.
  ReturnFromMatch();
  EXPECT_THAT(TextOf("MatchName"), testing::StartsWith("Level 8 - "));
}

}  // namespace
