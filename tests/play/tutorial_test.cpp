/*
 * Takes a new install through the tutorial's seven stages and into the first match, with a
 * simulated pupil, random fingers and single taps. The fixture launches the game, puts recording
 * devices in place of sound and haptics, and notes stage starts, contacts and innings from the
 * game's events. Tests then let the pupil play up to a stage and try something there. They check
 * what is seen, heard and reported, and that no input can skip a stage or leave the player stuck.
 */
#include <algorithm>
#include <map>
#include <set>

#include "core/game_payloads.h"
#include "engine/audio/audio_output.h"
#include "engine/device/haptics.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/video_player.h"
#include "engine/graphics/world_text.h"
#include "engine/physics/rigid_body.h"
#include "play/menu_test.h"
#include "playtest/players/monkey.h"
#include "playtest/players/pupil.h"
#include "progress/global_variables.h"
#include "tutorial/stages.h"

namespace {

using namespace engine;
using namespace Corvane;
using testing::ElementsAre;

constexpr const char* kStick = "FixedJoystick_PlayerMovement";
constexpr const char* kLeft = "OnLeftButtonClick";
constexpr const char* kRight = "OnRightButtonClick";

/// What the player hears and feels.
struct Senses final : AudioOutput, Haptics {
  // The number of sounds heard so far serves as the voice, so each is unique and the first is 1.
  // Only loops are remembered by voice, which lets a test ask what is still playing.
  Voice Play(const AudioClip& clip, float, bool loop) override {
    heard.push_back(clip.name);
    const auto voice = static_cast<Voice>(heard.size());
    if (loop) loops[voice] = clip.name;
    return voice;
  }
  void SetVolume(Voice, float) override {}
  // Stopping a sound that does not loop finds no entry and changes nothing.
  void Stop(Voice voice) override { loops.erase(voice); }
  void SetPaused(bool) override {}
  void Play(HapticPattern pattern) override { felt.push_back(pattern); }

  std::vector<std::string> heard;
  std::map<Voice, std::string> loops;
  std::vector<HapticPattern> felt;
};

/// A new install, of which every stage's start and every contact is noted.
class TutorialTest : public MenuTest {
 protected:
  // The option has to be set before the first launch, which is why it is done here and not in
  // `Begin`.
  TutorialTest() { options.skipTutorial = false; }

  // May be called again in one test to launch anew. Stages and contacts then start from empty, but
  // `matches` and what the senses have recorded carry on.
  void Begin() {
    pupil.emplace(Launch());
    // Both devices are the same object. They go in right after the launch, early enough for the
    // tutorial's ambience to be the first sound recorded.
    game->World().InstalledDevices().Install<AudioOutput>(senses);
    game->World().InstalledDevices().Install<Haptics>(senses);
    stages.clear();
    contacts.clear();
    watch_ = game->Observe([this](EventID event, const Payload& payload) {
      if (event == EventID::TUTORIAL_STAGE_START) stages.push_back(Stages::Of(payload));
      if (event == EventID::TUTORIAL_BALL2_CONTACT_WITH_BAT) contacts.push_back(payload);
      if (event == EventID::EVENT_INNINGS_START) ++matches;
    });
  }

  void BeginAt(int stage) {
    Begin();
    pupil->PlayTo(stage);
  }

  std::string Scene() const { return game->World().scenes.Active().name; }
  Vec3 PositionOf(std::string_view name) const { return game->Where(name).Position(); }

  /// Whether a point of the world is in the window, and under no card, bubble or button.
  bool IsInPlainView(Vec3 point) const {
    // A point that cannot be projected onto the screen throws here, instead of passing for a
    // hidden one.
    const Vec2 pixel = Camera::Main()->WorldToScreen(point).value();
    for (const char* cover : {"Card", "HintVideo", "InstructionBox", kStick, kLeft, kRight}) {
      const auto entry = game->FindUi(cover);
      // A cover that is not on the screen at the moment hides nothing and is passed over.
      if (entry && entry->rect.Contains(pixel)) return false;
    }
    return Rect{{}, options.windowSize}.Contains(pixel);
  }

  // Empty until `Begin`, since a pupil needs a launched game to play.
  std::optional<playtest::Pupil> pupil;
  std::shared_ptr<Senses> senses = std::make_shared<Senses>();
  std::vector<int> stages;
  std::vector<Payload> contacts;
  int matches = 0;

 private:
  std::shared_ptr<void> watch_;
};

TEST_F(TutorialTest, LeadsANewPlayerIntoAFreeFirstMatchAndNeverComesBack) {
  BeginAt(Stages::kGreeting);
  const int energy = Energy().Lives();
  pupil->PlayTo(Stages::kSendOff);
  // Each stage starts exactly once and in order; a repeat or a gap would both fail.
  EXPECT_THAT(stages, ElementsAre(1, 2, 3, 4, 5, 6, 7));
  EXPECT_THAT(senses->heard, ElementsAre("tutorialAmbience", "stageComplete", "stageComplete",
                                         "shotSound", "crowd2_3Reaction", "stageComplete",
                                         "shotSound", "crowd2_3Reaction", "stageComplete"));
  // One impact for each of the two balls that the pupil hits.
  EXPECT_THAT(senses->felt, ElementsAre(HapticPattern::RigidImpact, HapticPattern::RigidImpact));

  // Completes the last stage by hand. The tutorial's scene must still be there 2.9 seconds later,
  // and the first match must be under way within 5 more.
  game->Publish(EventID::TUTORIAL_STAGE_COMPLETED);
  game->Wait(2.9);
  EXPECT_EQ(Scene(), CorvaneStrings::OnboardingScene);
  game->Await(EventID::EVENT_BOTH_READY_DELIVERY, 5);
  EXPECT_EQ(matches, 1);
  EXPECT_EQ(GlobalVariables::CurrentSelectedLevelIndex, 0);
  EXPECT_EQ(GlobalVariables::MatchCountThisSession, 1);
  // The energy was noted before the match, so an equal count means that the first match cost none.
  EXPECT_EQ(Energy().Lives(), energy);
  // One loop is left, so nothing from the tutorial goes on playing under the stadium.
  EXPECT_THAT(senses->loops, ElementsAre(testing::Pair(testing::_, "stadiumAmbience")));
  EXPECT_FALSE(Shows("Guide8"));

  // This launch uses the same saved data, so it must go straight to the map.
  Launch().AwaitUi("Level1", 1);
  game->Wait(1);
  EXPECT_EQ(Scene(), CorvaneStrings::MainMenuScene);
}

TEST_F(TutorialTest, StartsAgainUnlessItsLastStageWasReached) {
  // Leaves the tutorial before its end; the next line launches again and must find the greeting
  // first, not the stage reached here.
  BeginAt(Stages::kHitLeft);
  BeginAt(Stages::kSendOff);
  EXPECT_EQ(stages.front(), Stages::kGreeting);
  // The last stage was reached but not completed, and that is already enough to keep the tutorial
  // away.
  Launch().Wait(1);
  EXPECT_EQ(Scene(), CorvaneStrings::MainMenuScene);
}

TEST_F(TutorialTest, ReportsEveryStageWithItsLength) {
  BeginAt(Stages::kSendOff);
  game->Wait(3.1);
  std::vector<std::string> expected;
  for (int stage = 1; stage <= 7; ++stage) {
    expected.push_back("tutorial_batting_stage_" + std::to_string(stage) + "_start");
    // The last stage reports a start but no end, which makes seven starts and six ends.
    if (stage < 7) expected.push_back("tutorial_batting_stage_" + std::to_string(stage) + "_end");
  }

  std::vector<std::string> reported;
  std::vector<double> seconds;
  std::ifstream file(dataFolder.Path() / "analytics-events.jsonl");
  for (std::string line; std::getline(file, line);) {
    const auto event = nlohmann::json::parse(line);
    // Other events share the file and are passed over, so only the order among the tutorial's own
    // is checked.
    if (!event.at("event").get<std::string>().starts_with("tutorial")) continue;
    reported.push_back(event.at("event"));
    if (reported.back().ends_with("end")) seconds.push_back(event.at("parameters").at("time"));
  }
  EXPECT_EQ(reported, expected);
  // Stops the test when a length is missing, because the lines below index the list. Entry 0
  // belongs to stage 1, so entry 4 is the length of stage 5.
  ASSERT_EQ(seconds.size(), 6u);
  EXPECT_NEAR(seconds[0], 2, 0.05);
  EXPECT_NEAR(seconds[1], 6, 0.05);
  EXPECT_NEAR(seconds[4], 2.6 + 1 + 3, 0.1);
  EXPECT_THAT(TakeEvents(), testing::IsSupersetOf({"level_1_unlocked", "match_play_tapped"}));
}

TEST_F(TutorialTest, TheGreetingStandsOnTheSightScreenOnlyInTheFirstStage) {
  BeginAt(Stages::kGreeting);
  WorldText& greeting = *game->World().Find<WorldText>();
  EXPECT_EQ(greeting.text, "Get Ready\nChamp");
  EXPECT_TRUE(IsInPlainView(greeting.Object().Position()));
  EXPECT_FALSE(Shows("Logo"));
  pupil->PlayTo(Stages::kMeetTheBatsman);
  // The reference is used again after the stage has changed, so the greeting may be switched off
  // but must not be destroyed.
  EXPECT_FALSE(greeting.IsRunning());
}

TEST_F(TutorialTest, AThumbLeftOnTheStickWalksNoFurtherAndLeavesNothingBehind) {
  BeginAt(Stages::kFirstWalk);
  // The thumb rests on the middle of the stick without a drag. That alone hides the instructions,
  // and lifting it brings them back.
  game->Down(0, game->MiddleOf(kStick));
  game->Step();
  EXPECT_FALSE(Shows("InstructionBox") || Shows("Guide3") || Shows("LeftThumb"));
  game->Up(0);
  game->Step();
  EXPECT_TRUE(Shows("InstructionBox") && Shows("Guide3"));

  pupil->PlayTo(Stages::kSecondWalk);
  const Vec3 arrival = PositionOf("Batsman");
  game->Wait(3);
  // The positions must be equal exactly: he may not drift at all in these three seconds.
  EXPECT_EQ(PositionOf("Batsman"), arrival);
  EXPECT_TRUE(Shows("InstructionBox") && Shows("Guide4") && !Shows("Guide3"));

  pupil->PlayTo(Stages::kHitRight);
  game->Wait(2);
  // For the hitting stages he stands precisely at the origin, wherever the walk had left him.
  EXPECT_EQ(PositionOf("Batsman"), Vec3{});
  EXPECT_FALSE(Shows("InstructionBox") || Shows("Guide4") || Shows(kStick) || Shows("LeftThumb"));
}

TEST_F(TutorialTest, OnlyATapOnTheSideAskedForHitsTheBallAndItFliesThatWay) {
  struct Lesson {
    int stage;
    const char* right;
    const char* wrong;
    /// Of the world's x: the right of the picture is the leg side.
    float side;
  };
  Begin();
  for (const Lesson& lesson :
       {Lesson{Stages::kHitRight, kRight, kLeft, -1}, {Stages::kHitLeft, kLeft, kRight, 1}}) {
    pupil->PlayTo(lesson.stage);
    // The contact made in the lesson before must not count for this one.
    contacts.clear();
    game->AwaitUi(lesson.wrong);
    game->Click(lesson.wrong);
    game->Wait(5);
    // Five seconds are far longer than a swing takes, so a late contact from the wrong button
    // would show.
    EXPECT_TRUE(contacts.empty());

    // Noted before the tap, because the ball is switched off once it has been hit.
    const Vec3 ball = PositionOf("Ball1");
    game->Click(lesson.right);
    game->Wait(0.9);
    const SceneObject& bat = *game->Where("Batsman").FindDescendant("Bat");
    float nearestToBlade = 1;
    game->RunUntil(
        [&] {
          const Vec3 seen = bat.PointToLocal(ball);
          // The blade is taken as a line along the bat's z axis from 0.4 to 0.88. A ball seen at
          // (0.1, 0, 1) is measured from (0, 0, 0.88), about 0.16 away, and would pass the limit
          // of 0.2.
          const Vec3 onBlade = kForward * std::clamp(seen.z, 0.4f, 0.88f);
          nearestToBlade = std::min(nearestToBlade, glm::distance(seen, onBlade));
          // The distance is measured before the contact is looked for, so the frame of the contact
          // itself is counted too.
          return !contacts.empty();
        },
        "the contact", 0.15);
    EXPECT_LT(nearestToBlade, 0.2f);
    EXPECT_FALSE(game->Where("Ball1").IsActive() || Shows(lesson.right) || Shows("HintVideo"));

    game->Wait(2.5);
    // Multiplying by the side lets one check serve both lessons: after a hit to the right, x must
    // be below -8.
    EXPECT_GT(PositionOf("Ball3").x * lesson.side, 8);
    EXPECT_TRUE(IsInPlainView(PositionOf("Ball3")));
    game->Await(EventID::TUTORIAL_STAGE_START, 0.55);
    EXPECT_FALSE(game->Where("Ball3").IsShown());
  }
}

TEST_F(TutorialTest, HammeringBothButtonsSkipsNothing) {
  BeginAt(Stages::kHitRight);
  game->AwaitUi(kLeft);
  const Vec2 buttons[] = {game->MiddleOf(kLeft), game->MiddleOf(kRight)};
  // Two fingers take turns, 2 on the left button and 3 on the right. The limit of 1000 taps ends
  // the loop even if no match ever starts.
  for (int tap = 0; matches == 0 && tap < 1000; ++tap) {
    game->Down(2 + tap % 2, buttons[tap % 2]);
    game->Wait(0.04);
    game->Up(2 + tap % 2);
  }
  // Time for a second match to start, if the extra taps had asked for one.
  game->Wait(8);
  EXPECT_THAT(stages, ElementsAre(1, 2, 3, 4, 5, 6, 7));
  EXPECT_EQ(contacts.size(), 2u);
  EXPECT_EQ(matches, 1);
}

TEST_F(TutorialTest, CanBeFinishedAfterRandomFingersInEveryStage) {
  Begin();
  playtest::Monkey monkey(*game, 7);
  while (pupil->Stage() < Stages::kSendOff) {
    const int stage = pupil->Stage();
    // Random play gets at most 20 seconds of game time in a stage, and stops as soon as it has
    // completed it by itself.
    for (int frame = 0; frame < 20 * kFramesPerSecond && pupil->Stage() == stage; ++frame) {
      monkey.Act();
      game->Step();
    }
    if (pupil->Stage() != stage) continue;
    // Fingers left down would still hold the controls when the pupil takes over.
    monkey.LiftFingers();
    game->Wait(4.1);
    pupil->PlayTo(stage + 1);
  }
  EXPECT_THAT(stages, ElementsAre(1, 2, 3, 4, 5, 6, 7));
  EXPECT_EQ(contacts.size(), 2u);
}

TEST_F(TutorialTest, EveryTaskIsInPlainViewInAWindowOfAnyShape) {
  struct Task {
    int stage;
    const char* instruction;
    const char* control;
    const char* subject;
  };
  // The shapes are 16:9, 20:9 and 4:3. The size is set before `Begin`, as the launch makes the
  // window.
  for (const glm::ivec2& size : {glm::ivec2{1280, 720}, {2400, 1080}, {1024, 768}}) {
    options.windowSize = size;
    Begin();
    for (const Task& task : {Task{Stages::kFirstWalk, "Move Batsman", kStick, "WalkTarget1"},
                             {Stages::kSecondWalk, "Move Batsman", kStick, "WalkTarget2"},
                             {Stages::kHitRight, "Tap to Hit Right", kRight, "Ball1"},
                             {Stages::kHitLeft, "Tap to Hit Left", kLeft, "Ball1"}}) {
      SCOPED_TRACE(testing::Message() << size.x << " wide, stage " << task.stage);
      pupil->PlayTo(task.stage);
      game->Wait(3.2);
      EXPECT_EQ(TextOf("InstructionText"), task.instruction);
      const UiEntry control = game->FindUi(task.control).value();
      const Rect box = game->FindUi("InstructionBox")->rect;
      EXPECT_TRUE(control.interactable);
      // Pairs the box's x with the control's own y, so this tests only that the box is centred
      // somewhere within the control's width. The next line keeps the two from overlapping.
      EXPECT_TRUE(control.rect.Contains({box.Centre().x, control.rect.Centre().y}));
      EXPECT_LT(box.max.y, control.rect.min.y);
      EXPECT_TRUE(game->Where(task.subject).IsActive());
      EXPECT_TRUE(IsInPlainView(PositionOf(task.subject)));
    }
  }
}

TEST_F(TutorialTest, EachOfTheLastStagesSlidesInAVideoOfItsOwnThatPlays) {
  Begin();
  std::set<std::string> clips;
  for (const int stage : {Stages::kHitRight, Stages::kHitLeft, Stages::kSendOff}) {
    pupil->PlayTo(stage);
    EXPECT_FALSE(Shows("HintVideo"));
    // The first of these stages may take up to 2.3 seconds to bring its video, the later ones only
    // 0.3.
    game->AwaitUi("HintVideo", stage == Stages::kHitRight ? 2.3 : 0.3);
    game->Wait(1);
    VideoPlayer& player = *game->Where("VideoPlayer").Get<VideoPlayer>();
    EXPECT_TRUE(player.IsPlaying() && player.Frame());
    // The video slides in, so its right edge must be inside the window once it has come to rest.
    EXPECT_LT(game->FindUi("HintVideo")->rect.max.x, options.windowSize.x);
    clips.insert(player.clip);
  }
  // A set drops duplicates, so three entries mean that no two stages share a clip.
  EXPECT_EQ(clips.size(), 3u);
}

TEST_F(TutorialTest, TheJoystickBatOnceSwitchedOnHitsTheBallAndEndsTheStage) {
  BeginAt(Stages::kHitRight);
  game->AwaitUi(kRight);
  game->Wait(1);
  // Swaps the tap buttons for the joystick controls by hand; the step below lets the change take
  // effect before a marker is looked up.
  game->Where("TapButtons").Hide();
  game->Where("RightJoystickObjects").Show();
  SceneObject& batsman = game->Where("JoystickBatting");
  batsman.Show();
  game->Step();

  const Vec2 press = game->MiddleOf("DriveShot");
  game->Down(2, press);
  game->Step();
  EXPECT_FALSE(Shows("DriveShot") || Shows("PullShot") || Shows("CutShot"));
  EXPECT_EQ(senses->felt.back(), HapticPattern::Selection);

  // He is stood where the middle of his swing meets the ball.
  game->Move(2, press + Vec2{0, 220});
  game->Wait(0.1);
  // The swing alone makes no contact while the blade is away from the ball.
  EXPECT_TRUE(contacts.empty());
  // Subtracting the blade's position in the world puts it on the ball only if he stands at the
  // origin until now.
  batsman.SetPosition(PositionOf("Ball1") - batsman.FindDescendant("Blade")->Position());
  EXPECT_TRUE(game->Await(EventID::TUTORIAL_BALL2_CONTACT_WITH_BAT, 0.1).IsNone());
  EXPECT_GT(game->Where("Ball3").Get<RigidBody>()->velocity.z, 10);

  game->Up(2);
  // The joystick's contact must complete the stage as a tap does, and the markers hidden by the
  // press must be back.
  game->Await(EventID::TUTORIAL_STAGE_START, 3.1);
  EXPECT_EQ(pupil->Stage(), Stages::kHitLeft);
  EXPECT_TRUE(Shows("DriveShot"));
}

}  // namespace
