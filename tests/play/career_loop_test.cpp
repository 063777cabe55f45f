/*
 * Plays from the map into a match and back, then checks what the win has changed. WinAndCollect
 * starts from a level's open details and counts each match it begins, because the expected energy
 * depends on that count. One test then opens the map afresh to see that the results were saved,
 * and the other stays in the same run to see that the map's effects still play.
 */
#include "core/audio/ovro_audio_controller.h"
#include "play/menu_test.h"
#include "playtest/players/innings.h"

namespace {

using namespace Corvane;

class CareerLoopTest : public MenuTest {
 protected:
  /// From the open details to the map again. Even an expert may lose, and then retries.
  playtest::InningsResult WinAndCollect() {
    for (int attempt = 0; attempt < 4; ++attempt) {
      game->Click("OnClickPlay");
      game->Await(EventID::EVENT_INNINGS_START);
      ++matchesPlayed;
      playtest::InningsResult result = Bat(*game, playtest::PlayerKind::Expert);
      game->Wait(3);
      game->Click(result.won ? "OnClickContinueToMainMenu" : "OnClickRetry");
      game->Wait(1);
      if (result.won) return result;
    }
    // There is no result to give back, so the test ends here.
    throw std::runtime_error("the expert kept losing");
  }

  // Lost matches count too, as each start costs one energy.
  int matchesPlayed = 0;
};

TEST_F(CareerLoopTest, AWinItsCoinsTheEnergyAndTheMutedSoundAreThereAtTheNextLaunch) {
  OpenMap();
  for (const char* name : {"OpenSettings", "OnToggleSound", "CloseSettings", "Level1"}) Tap(name);
  const std::string prizes[] = {TextOf("Reward1Text"), TextOf("Reward2Text"),
                                TextOf("Reward3Text")};
  // The prizes were read from the open details before the match. Three stars earn prizes[2].
  const int stars = WinAndCollect().stars;
  const std::string coins = std::to_string(5000 + std::stoi(prizes[stars - 1]));
  // Matches take time, in which energy comes back.
  const int refilled = static_cast<int>(game->Time() / LivesTimer::kRefillTime.count());
  // The player starts with 5 of 10. Two matches and one refill, for example, give 5 - 2 + 1, shown
  // as "4/10".
  const std::string energy = std::to_string(5 - matchesPlayed + refilled) + "/10";
  EXPECT_EQ(TextOf("CoinsText"), coins);
  EXPECT_EQ(TextOf("EnergyText"), energy);

  OpenMap();
  EXPECT_EQ(TextOf("CoinsText"), coins);
  EXPECT_EQ(TextOf("EnergyText"), energy);
  EXPECT_EQ(PlayerDataManager2::Instance()->playerData->levelStats[0].GetStarsAchieved(), stars);
  EXPECT_TRUE(OvroAudioController::pInstance()->pMuteSFX());
  Tap("Level2");
  EXPECT_TRUE(Shows("OnClickPlay"));
}

TEST_F(CareerLoopTest, TheLockedMessageAndTheEnergyBadgeStillPlayAfterAMatch) {
  OpenMap();
  // Level 3 is locked now and still is after the win, so its message is called for both before and
  // after the match.
  Tap("Level3");
  Tap("Level1");
  WinAndCollect();
  EXPECT_THAT(TextOf("MatchName"), testing::StartsWith("Level 2 - "));

  Tap("CloseMatchDetails");
  Tap("Level3");
  EXPECT_TRUE(Shows("LockedMessage"));
  Tap("Level2");
  Tap("OnClickPlay");
  EXPECT_TRUE(Shows("MinusOneEnergy"));
}

}  // namespace
