#include <optional>
#include <string>

#include "play/play_test.h"

namespace {

using engine::Vec3;

class BatResponse : public PlayTest {
 protected:
  /// Where the toe of the bat that is drawn lies, one frame after a press in mid-delivery or after
  /// none. The batsman is never quite still, so only another run can show what the press did.
  Vec3 ToeAFrameAfter(std::optional<std::string> press) {
    Launch().Level(1);
    game->Await(EventID::EVENT_BOWLER_AT_RELEASE_FRAME);
    if (press) game->Down(1, game->MiddleOf(*press));
    game->Step();
    const engine::SceneObject& bat = *game->Where("Striker").FindDescendant("Bat");
    return bat.Position() + bat.Rotation() * engine::kForward;
  }
};

TEST_F(BatResponse, TheBatMovesInTheFrameAfterThePress) {
  const Vec3 untouched = ToeAFrameAfter({});
  ASSERT_EQ(ToeAFrameAfter({}), untouched);
  for (const char* shot : {"PullShot", "CutShot", "DriveShot"}) {
    EXPECT_GT(glm::distance(ToeAFrameAfter(shot), untouched), 0.01f) << shot;
  }
}

}  // namespace
