/*
 * Follows a rewarded video from the request, through the screen that plays it, to the event that
 * grants the reward. A video runs for five seconds of simulated time, and the tests look just
 * before and after that point. The other cases close a video early, hold the game still around an
 * advert and make a request while offline.
 */
#include "engine/scene/time_scale.h"
#include "services/ads/advert_screen.h"
#include "services_test.h"

namespace {

using namespace engine;

constexpr EventID kWicketSaved = EventID::EVENT_AD_SAVE_WICKET_REWARDED;
constexpr EventID kEnergyGiven = EventID::EVENT_AD_EXTRA_LIFE_REWARDED;

class AdsTest : public ServicesTest {
 protected:
  void LaunchWithScreen(bool offline = false) {
    Launch(offline);
    screen = Spawn<AdvertScreen>([](AdvertScreen& wired) {
      SceneObject& cover = wired.Object().AddChild("Cover");
      // The cover starts hidden, so it can only be seen once a request has shown it.
      cover.Hide();
      wired.cover = cover;
      wired.countdown = cover.Add<UiText>();
      wired.progressBar = cover.Add<UiRect>();
    });
  }

  static void Request(AdLocationsRewarded placement) {
    GenericAdManager2::Instance->currentPlacement = placement;
    GenericAdManager2::Instance->ShowRewardedAd(placement, RewardTypes::NONE);
  }

  Ref<AdvertScreen> screen;
};

TEST_F(AdsTest, AVideoWatchedToItsEndRewardsItsPlacementOnce) {
  LaunchWithScreen();
  Request(AdLocationsRewarded::Save_Wicket);
  RunSeconds(2);
  // A request during a video is ignored. The first one is still running after 4.9 seconds and over
  // after 5.1, whereas a restart would have carried it on to 7, and only one reward is published.
  Request(AdLocationsRewarded::Save_Wicket);
  RunSeconds(2.9f);
  EXPECT_TRUE(GenericAdManager2::Instance->IsVideoShowing());
  EXPECT_EQ(screen->countdown->text, "1");
  EXPECT_EQ(CountOf(kWicketSaved), 0);
  RunSeconds(0.2f);
  EXPECT_FALSE(screen->cover->IsShown());
  EXPECT_EQ(CountOf(kWicketSaved), 1);

  // Each of these plays to its end, but None belongs to no reward, so only the energy count goes
  // up.
  for (const auto placement : {AdLocationsRewarded::Extra_Life, AdLocationsRewarded::None}) {
    Request(placement);
    RunSeconds(6);
  }
  EXPECT_EQ(CountOf(kWicketSaved), 1);
  EXPECT_EQ(CountOf(kEnergyGiven), 1);
}

TEST_F(AdsTest, AVideoClosedEarlyGivesNothingAndTheNextStartsOver) {
  LaunchWithScreen();
  Request(AdLocationsRewarded::Extra_Life);
  RunSeconds(4);
  screen->OnClickCloseAd();
  EXPECT_FALSE(GenericAdManager2::Instance->IsVideoShowing());
  EXPECT_EQ(log.back(), "RewardedVideoAdClosedEvent");

  Request(AdLocationsRewarded::Extra_Life);
  // The four seconds before the close do not carry over. The second video has also run for four,
  // so nothing is due until its own fifth second.
  RunSeconds(4);
  EXPECT_EQ(CountOf(kEnergyGiven), 0);
  RunSeconds(2);
  EXPECT_EQ(CountOf(kEnergyGiven), 1);
}

TEST_F(AdsTest, TheGameCanBeHeldStillAndGoesOnAtItsFormerPace) {
  Launch();
  world->Use<TimeScale>().value = 0.5f;
  const double start = GameTime();
  GenericAdManager2::Instance->PauseGameForAd();
  RunSeconds(1);
  GenericAdManager2::Instance->GiveRewardMethod();
  RunSeconds(1);
  // The second spent paused adds nothing. The next one runs at the former pace of 0.5, not at 1,
  // and adds half a second.
  EXPECT_DOUBLE_EQ(GameTime(), start + 0.5);
  EXPECT_EQ(GenericAdManager2::Instance->rewardType, RewardTypes::NONE);
}

TEST_F(AdsTest, OfflineNothingIsShownOrSaid) {
  LaunchWithScreen(/*offline=*/true);
  // The launch may log freely. Only what the request itself writes is checked.
  log.clear();
  Request(AdLocationsRewarded::Extra_Life);
  EXPECT_FALSE(screen->cover->IsShown());
  EXPECT_THAT(log, testing::IsEmpty());
}

}  // namespace
