/*
 * Sends text commands to a running game and checks the JSON that comes back. Answer runs one line
 * and gives its reply whatever that is, while Script expects every line to succeed and hands on
 * the last reply. A reply carries "ok" and the game's time "t", which also shows whether a refused
 * command let time pass.
 */
#include "playtest/commands.h"

#include <fstream>
#include <sstream>

#include "play_test.h"

namespace {

using playtest::Json;
using testing::HasSubstr;

class Commands : public PlayTest {
 protected:
  Json Answer(const std::string& line) { return playtest::RunCommand(*game, line); }

  /// Gives the last answer.
  Json Script(std::initializer_list<std::string> lines) {
    Json answer;
    for (const std::string& line : lines) {
      answer = Answer(line);
      EXPECT_TRUE(answer["ok"].get<bool>()) << line << ": " << answer;
    }
    return answer;
  }
};

TEST_F(Commands, PlayABallAndTraceItIntoANewDataFolder) {
  // The folder does not exist yet, so the launch has to make it before the trace can be opened.
  // The trace's path is built from the changed folder and must be set after it.
  options.dataFolder /= "new";
  options.traceFile = options.dataFolder / "trace.jsonl";
  Launch();
  EXPECT_EQ(Answer("wait 0.5").dump(), R"({"ok":true,"t":0.5})");
  const Json key = Script({"click Level1", "await OnClickPlay 2", "click OnClickPlay",
                           "await EVENT_BALL2_INPUT_RECEIVED"});
  EXPECT_TRUE(key["payload"].is_string());
  EXPECT_EQ(Script({"where Ball1"})["visible"], false);
  EXPECT_EQ(Script({"await EVENT_BOWLER_AT_RELEASE_FRAME", "where Ball1"})["visible"], true);
  Script({R"(publish EVENT_OUTCOME_UPDATE {"Outcome":4})"});

  // The game is still running, so the trace must reach the file as it goes and not just at the
  // end.
  std::ostringstream trace;
  trace << std::ifstream(options.traceFile).rdbuf();
  EXPECT_THAT(trace.str(), HasSubstr(R"("event":"EVENT_OUTCOME_UPDATE","payload":{"Outcome":4}})"));
  EXPECT_THAT(trace.str(), HasSubstr(R"("log":"Saving Player Data","level":"warning"})"));
}

TEST_F(Commands, KeysGoByTheirNamesInEitherCase) {
  options.game.debugTools = true;
  Launch();
  // A limit of 0 leaves no time to wait: the button must be there already.
  Script({"wait 1", "key d", "await UnlockAllLevels 0", "key Left Shift"});
}

TEST_F(Commands, AFaultyOneFailsAndDoesNothing) {
  // The clock stands at 1 from here on, and each refused line below must leave it there.
  Launch().Wait(1);
  // Among these are missing, surplus and unreadable arguments, numbers out of range and unknown
  // names. Levels 0 and 51 lie just outside the 1 to 50 there are.
  for (const char* line : {"stroll",
                           "wait",
                           "wait soon",
                           "wait -1",
                           "wait 1e300",
                           "wait 1 2",
                           "clock 1e300",
                           "down 1 5",
                           "up 1 2",
                           "pause now",
                           "key Nope",
                           "click Nope",
                           "where Nope",
                           "level 0",
                           "level 51",
                           "level 1 2",
                           "publish EVENT_COUNT",
                           "publish GAME_MAXIMISED {",
                           "publish EVENT_WICKET_LOST 99999999999",
                           "bat casual",
                           "bat nobody"}) {
    const Json answer = Answer(line);
    EXPECT_EQ(answer["ok"], false) << line;
    EXPECT_EQ(answer["t"], 1) << line;
  }
  // The reply must name the argument that was wrong.
  EXPECT_THAT(Answer("bat idle -1").dump(), HasSubstr("SAVES"));

  game->Pause();
  EXPECT_EQ(Answer("level 2")["ok"], false);
  // The map is still there after resuming, so the refused "level 2" was not merely put off.
  Script({"resume", "wait 1", "await Level1 0"});
}

}  // namespace
