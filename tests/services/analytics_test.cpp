/*
 * Checks what analytics writes to its two files, one JSON object to a line, as launches, pauses
 * and recorder calls take place. The first test compares whole lines in both files. The later ones
 * use TakeSummary, which reduces the product file to event names and the properties that belong to
 * each event. Reading a file through these helpers also empties it, so each check sees only what
 * was added since the last. The calendar moves by hand, which makes session ids and day counts
 * exact.
 */
#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/device/device_info.h"
#include "engine/device/preferences.h"
#include "progress/global_variables.h"
#include "progress/player_pref_wrapper.h"
#include "services_test.h"

namespace {

using namespace Corvane;
using namespace engine;
using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kEvents = "analytics-events.jsonl";
constexpr const char* kProduct = "analytics-product.jsonl";

class AnalyticsTest : public ServicesTest {
 protected:
  /// The file's lines since they were last taken, with "ID" for the device id.
  std::vector<std::string> Take(const char* file) {
    const std::string& id = Device<DeviceInfo>().UniqueId();
    std::istringstream text(ReadFile(file));
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line); lines.push_back(line)) {
      while (line.find(id) != line.npos) line.replace(line.find(id), id.size(), "ID");
    }
    WriteFile(file, "");
    return lines;
  }

  /// What the product service has had since: each event with its own properties, or "profile".
  std::string TakeSummary() {
    std::string summary;
    for (const std::string& line : Take(kProduct)) {
      // A profile line has neither an event name nor properties, so it comes out as the bare word
      // profile. A click on level 3 becomes level_click{"level":3}, followed by a space. The
      // ordered JSON type keeps the properties in the order in which they were written, which the
      // comparisons rely on.
      Json own = Json::parse(line).value("properties", Json::object());
      for (const char* common : {"deviceId", "session_id", "counter", "coin", "energy"}) {
        own.erase(common);
      }
      summary +=
          Json::parse(line).value("event", "profile") + (own.empty() ? "" : own.dump()) + " ";
    }
    return summary;
  }

  Json LastProfile() { return Json::parse(Take(kProduct).back()).at("profile"); }
};

TEST_F(AnalyticsTest, AFirstLaunchAPauseAndAReturn) {
  Launch();
  AllAnalyticsManager::instance->RecordLevelClick(3);
  world->SetPaused(true);
  calendar->Advance(90s);
  // Coming back reports both the end of the pause and the regained focus, yet just one new session
  // may start.
  world->SetPaused(false);
  world->SetFocused(true);

  // A session id is the device id and the second at which the session began. The return 90 seconds
  // later therefore gets ID_1748779290, and its counter starts again at 1.
  const auto identity = [](int secondsSinceLaunch, int counter) {
    return fmt::format(R"("deviceId":"ID","session_id":"ID_{}","counter":{},)",
                       1'748'779'200 + secondsSinceLaunch, counter);
  };
  // Doubled braces stand for single ones in the format text. The entries go in front of the coin
  // member, so they must end with a comma.
  const auto event = [](const char* name, const char* member, const std::string& entries) {
    return fmt::format(R"({{"event":"{}","{}":{{{}"coin":5000,"energy":5}}}})", name, member,
                       entries);
  };
  EXPECT_THAT(Take(kEvents),
              ElementsAre(event("session_started", "parameters", identity(0, 1)),
                          event("install", "parameters", identity(0, 2)),
                          event("level_click", "parameters", identity(0, 3) + R"("level":3,)"),
                          event("session_ended", "parameters", identity(0, 4)),
                          event("session_started", "parameters", identity(90, 1))));
  // The product file puts an event's own properties before the shared ones, and the events file
  // puts them after, hence the different place of the level.
  EXPECT_THAT(
      Take(kProduct),
      ElementsAre(
          event("session_started", "properties", identity(0, 1)),
          event("install", "properties", identity(0, 2)),
          R"({"profile":{"deviceId":"ID","install_time":"1748779200","total_sessions_started":1,)"
          R"("total_days_since_install":0,"total_matches_started":0,"total_matches_won":0,)"
          R"("total_matches_lost":0,"current_level_unlocked":0,"current_resource_coin":5000,)"
          R"("current_resource_energy":5}})",
          event("level_click", "properties", R"("level":3,)" + identity(0, 3)),
          event("session_ended", "properties", identity(0, 4)),
          event("session_started", "properties", identity(90, 1))));
  EXPECT_THAT(log, testing::Not(Contains(HasSubstr(kAppKey))));
}

TEST_F(AnalyticsTest, ALaterLaunchReportsNoInstallAndAProfileThatHasMovedOn) {
  Launch();
  // Two wins and a defeat make three matches started and two won.
  for (const bool won : {true, false, true}) UserProperties::Instance()->UpdateMatchCount(won);
  PlayerPrefWrapper::SetPlayerPrefsBool(PlayerPrefKeys::OnboardingStatus, true);
  // The summary is thrown away. The call only empties the file before the second launch.
  TakeSummary();
  // Thirty hours count as one day, since only whole days are reported.
  calendar->Advance(30h);

  Launch();
  EXPECT_EQ(TakeSummary(), "session_started profile ");
  GlobalVariables::HighestUnlockedLevelIndex = 50;
  AllAnalyticsManager::instance->RecordUserProperties();
  const Json profile = LastProfile();
  EXPECT_EQ(profile["total_sessions_started"], 2);
  EXPECT_EQ(profile["total_days_since_install"], 1);
  EXPECT_EQ(profile["total_matches_started"], 3);
  EXPECT_EQ(profile["total_matches_won"], 2);
  EXPECT_EQ(profile["current_level_unlocked"], 50);
}

TEST_F(AnalyticsTest, TheProfileWaitsForTheMapAndReplacesAnUnreadableInstallTime) {
  careerMapUp = false;
  Launch();
  // The profile has not been sent yet because the map is not up, so the stored time can still be
  // spoilt. It is not a number of seconds and gives way to the present time, which equals the
  // launch time as the calendar has not moved.
  Device<Preferences>().PutText("HasInstalled", "12 June");
  AllAnalyticsManager::instance->RecordUserProperties();
  // The explicit request for a profile leaves no line either while the map is down.
  EXPECT_EQ(TakeSummary(), "session_started install ");

  careerMapUp = true;
  RunFrames(3);
  EXPECT_EQ(LastProfile()["install_time"], "1748779200");
}

TEST_F(AnalyticsTest, AMatchKeepsItsIdAcrossAPause) {
  Launch();
  auto& recorder = *AllAnalyticsManager::instance;
  // The figures are, in order, connections, misses, balls faced, wickets lost, fours and sixes.
  // All six differ, so a mix-up would show in the output.
  recorder.matchFigures = [] { return AllAnalyticsManager::MatchFigures{11, 12, 23, 4, 5, 6}; };
  GlobalVariables::MatchCountThisSession = 2;
  // The match id is fixed here from the session id and the match count, giving ID_1748779200_2.
  // The return a minute later begins a new session, but the completion events must still carry
  // this id.
  recorder.RecordMatchPlayTapped(3);
  calendar->Advance(1min);
  Publish(EventID::GAME_MAXIMISED);
  TakeSummary();

  recorder.RecordMatchCompleted(3, 1, 2);
  const std::string id = R"("match_id":"ID_1748779200_2"} )";
  EXPECT_EQ(TakeSummary(),
            R"(match_completed{"level":3,"win":1,"stars":2,)" + id +
                R"(match_completed_set2{"connections":11,"misses":12,"balls_faced":23,)" + id +
                R"(match_completed_set3{"wickets_lost":4,"fours":5,"sixes":6,)" + id + "profile ");
}

TEST_F(AnalyticsTest, NamesAndValuesAreWorkedOutAndOnlySomeEventsRefreshTheProfile) {
  Launch();
  TakeSummary();
  auto& recorder = *AllAnalyticsManager::instance;
  // Both times lie exactly halfway between two hundredths and go to the even one: 0.125 becomes
  // 0.12 and 0.375 becomes 0.38.
  recorder.RecordBattingTutorialEnd(2, 0.125);
  recorder.RecordBattingTutorialEnd(3, 0.375);
  recorder.RecordSoundToggle(true);
  recorder.RecordLevelUnlock(12);
  recorder.RecordSinkCoinsEconomyEvent("wicket", 500);
  // A profile follows the level unlock and the spent coins, but not the tutorial or sound events.
  EXPECT_EQ(
      TakeSummary(),
      R"(tutorial_batting_stage_2_end{"time":0.12} tutorial_batting_stage_3_end{"time":0.38} )"
      R"(sound{"set_to":"on"} level_12_unlocked{"level":12} profile )"
      R"(sink_free_coins{"spend_on":"wicket","value":500} profile )");
}

TEST_F(AnalyticsTest, AFailedDependencyCheckSilencesOnlyTheLaunchSession) {
  // A directory in the place of the events file makes it impossible to write, which is what fails
  // the check at launch.
  std::filesystem::create_directory(PathOf(kEvents));
  Launch();
  EXPECT_THAT(log, Contains(HasSubstr("Could not resolve all dependencies")).Times(1));
  Publish(EventID::GAME_MAXIMISED);
  // The launch sends only the profile. The next session starts normally and reports the install
  // that was held back.
  EXPECT_EQ(TakeSummary(), "profile session_started install ");
}

}  // namespace
