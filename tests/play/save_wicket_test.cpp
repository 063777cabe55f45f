/*
 * Loses the player's wicket in a staged match and tries each way out: paying coins, watching a
 * video, or accepting defeat. A wicket that is saved leads to one further delivery, and an
 * accepted defeat to one result. The counters of deliveries and results, the coins and the
 * recorded events together show that a choice took effect once and that the others were locked. A
 * new career starts with 5000 coins, unless `SetCoins` changes that.
 */
#include "match/scoring/game_over_tracker.h"
#include "play/staged_match_test.h"
#include "progress/player_data_manager2.h"
#include "services/ads/generic_ad_manager2.h"

namespace {

using namespace Corvane;

constexpr const char* kPay = "ExtraLifeConsumeToken";
constexpr const char* kWatch = "ExtraLifeConsumeRewardedAd";
constexpr const char* kAccept = "ExtraLifeAcceptDefeat";

class SaveWicketTest : public StagedMatchTest {
 protected:
  /// Returns what it cost.
  int PayForAWicket() {
    LoseOwnWicket();
    // Read after the wicket has fallen, so the difference holds the price and nothing from the
    // ball before.
    const int before = Coins();
    game->Click(kPay);
    game->Wait(2);
    EXPECT_EQ(WicketsLost(), 0);
    return before - Coins();
  }

  /// Beyond those that the level begins with.
  static int WicketsLost() {
    // The score starts from the level's own figure: with 3 wickets down at the start and 4 now,
    // the result is 1.
    return ScoreTracker::interimTeamWickets -
           PlayerDataManager2::Instance()->GetLevelData(0).wicketsLost;
  }

  static void SetCoins(int balance) {
    // Taking the whole balance first makes the new one exact, whatever was there before.
    StoreManager::Take(StoreManager::COINS_ITEM_ID, Coins());
    StoreManager::Give(StoreManager::COINS_ITEM_ID, balance);
  }
};

TEST_F(SaveWicketTest, ThePriceClimbsToItsCapAndStartsAgainInTheNextMatch) {
  StartMatch();
  // The seven prices add up to 13500, so 500 remain. That is just enough for the first price of
  // the next match, and would not do if the price had stayed at its cap.
  SetCoins(14000);
  for (const int price : {500, 1000, 1500, 2000, 2500, 3000, 3000}) {
    EXPECT_EQ(PayForAWicket(), price);
  }
  LoseOwnWicket();
  game->Click(kAccept);
  game->Wait(1);
  game->Click("OnClickRetry");
  game->Wait(1);
  game->Click("OnClickPlay");
  AwaitFirstDelivery();
  EXPECT_EQ(Coins(), 500);
  EXPECT_EQ(PayForAWicket(), 500);
}

TEST_F(SaveWicketTest, OneCoinShortAndOfflineNothingIsTakenOrGrantedAndDefeatStillWorks) {
  options.offline = true;
  StartMatch();
  // One below the first price of 500, so the price is shown in red and its button is off.
  SetCoins(499);
  LoseOwnWicket();
  EXPECT_EQ(TextOf("PriceText"), "<color=#E30000FF>500</color>");
  EXPECT_FALSE(game->FindUi(kPay)->interactable);
  game->Click(kPay);
  game->Click(kWatch);
  // Long enough to show that neither refused click takes effect late and that the choice does not
  // run out.
  game->Wait(40);
  EXPECT_EQ(TextOf("BalanceText"), "You have 499");
  EXPECT_TRUE(Shows("UmpireChecking"));
  game->Click(kAccept);
  game->AwaitUi("OnClickRetry", 1);
  EXPECT_EQ(Coins(), 499);
}

TEST_F(SaveWicketTest, TheCoinHandlerChecksTheBalanceItself) {
  StartMatch();
  LoseOwnWicket();
  // The coins go after the popup has opened with enough of them, so the click gets past a button
  // that was enabled for 5000.
  SetCoins(100);
  game->Click(kPay);
  EXPECT_EQ(Coins(), 100);
  EXPECT_TRUE(Shows("UmpireChecking"));
}

TEST_F(SaveWicketTest, OnlyAVideoWatchedToItsEndSavesTheWicket) {
  StartMatch();
  LoseOwnWicket();
  game->Click(kWatch);
  game->Wait(1);
  game->Click("OnClickCloseAd");
  // The closed video must not be rewarded late: the choice stays open and no delivery starts.
  game->Wait(40);
  EXPECT_TRUE(Shows("UmpireChecking"));
  EXPECT_EQ(deliveries, 0);

  // Drops the events of the video that was closed, leaving those of the second one to be compared.
  TakeEvents();
  game->Click(kWatch);
  game->Await(EventID::EVENT_AD_SAVE_WICKET_REWARDED);
  game->Wait(2);
  EXPECT_THAT(TakeEvents(),
              testing::ElementsAre("value_save_wicket_impression", "umpire_decision_popup",
                                   "value_save_wicket_conversion"));
  EXPECT_EQ(deliveries, 1);
  EXPECT_EQ(WicketsLost(), 0);
  EXPECT_EQ(Coins(), 5000);
}

TEST_F(SaveWicketTest, PayingLocksEveryChoice) {
  StartMatch();
  LoseOwnWicket();
  TakeEvents();
  // The finger on pay goes down first, and both lift in the same frame. Paying wins, and the
  // clicks that follow must change nothing.
  TapTogether({kPay, kAccept});
  for (const char* choice : {kPay, kAccept, kWatch}) game->Click(choice);
  EXPECT_FALSE(GenericAdManager2::Instance->IsVideoShowing());
  // A reward that arrives after the payment must not save the wicket again, or a second delivery
  // would start.
  game->Publish(EventID::EVENT_AD_SAVE_WICKET_REWARDED);
  EXPECT_TRUE(Shows("UmpireNoBall"));
  game->Wait(3);
  // One price of 500 from 5000, however many times the button was pressed.
  EXPECT_EQ(Coins(), 4500);
  EXPECT_THAT(TakeEvents(), testing::ElementsAre("umpire_decision_popup", "sink_free_coins"));
  EXPECT_EQ(WicketsLost(), 0);
  EXPECT_EQ(deliveries, 1);
  EXPECT_EQ(results, 0);
}

TEST_F(SaveWicketTest, AcceptingLocksEveryChoiceAndBooksOneLoss) {
  StartMatch();
  LoseOwnWicket();
  // Pay and watch come after the defeat was accepted, so no coins may go and no delivery may
  // follow. The repeated accept must not book a second result.
  for (const char* choice : {kAccept, kAccept, kPay, kWatch}) game->Click(choice);
  EXPECT_TRUE(Shows("UmpireOut"));
  game->Wait(3);
  EXPECT_EQ(Coins(), 5000);
  EXPECT_EQ(deliveries, 0);
  EXPECT_EQ(results, 1);
  EXPECT_EQ(P2::GameOverTracker::gameResult, GameResult::LOSS);
}

}  // namespace
