/*
 * Writes a tiny animated WebP into the test's own folder and plays it with a VideoPlayer, reading
 * the current frame's colour after set times. The looks fall in the middle of the 0.2-second
 * frames, away from the changes.
 */
#include "engine/graphics/video_player.h"

#include <webp/encode.h>
#include <webp/mux.h>

#include <fstream>

#include "engine/device/folders.h"
#include "support/world_test.h"

namespace engine {
namespace {

/// The clip "lights" shows red, green and blue for 0.2 seconds each.
class VideoPlayerTest : public WorldTest {
 protected:
  VideoPlayerTest() {
    Folders& folders = devices.Get<Folders>();
    // Points the assets at the data folder, so that the player finds the clip written below.
    folders.assets = folders.data;
    std::filesystem::create_directory(folders.assets / "videos");

    WebPAnimEncoder* encoder = WebPAnimEncoderNew(1, 1, nullptr);
    int milliseconds = 0;
    for (std::uint32_t argb : {0xFFFF0000, 0xFF00FF00, 0xFF0000FF}) {
      WebPPicture frame{.use_argb = 1, .width = 1, .height = 1, .argb = &argb, .argb_stride = 1};
      // Hands over the start times 0, 200 and 400 and leaves 600 for the closing call.
      WebPAnimEncoderAdd(encoder, &frame, std::exchange(milliseconds, milliseconds + 200), nullptr);
    }
    // A null frame ends the animation, and its time gives the blue frame its length.
    WebPAnimEncoderAdd(encoder, nullptr, milliseconds, nullptr);
    WebPData file{};
    WebPAnimEncoderAssemble(encoder, &file);
    std::ofstream(folders.assets / "videos/lights.webp", std::ios::binary)
        .write(reinterpret_cast<const char*>(file.bytes), static_cast<std::streamsize>(file.size));
    WebPDataClear(&file);
    WebPAnimEncoderDelete(encoder);
  }

  static char Showing(VideoPlayer& player) {
    const auto& rgba = player.Frame()->rgba;
    // Picks the strongest of the three colour bytes, so a slight loss in compression does no harm.
    return "rgb"[std::max_element(rgba.begin(), rgba.begin() + 3) - rgba.begin()];
  }
};

TEST_F(VideoPlayerTest, LoopsOrHoldsItsLastFrameAndStartsAgainWhenShown) {
  for (const auto& [loops, expected] : {std::pair{true, "rgbrg"}, {false, "rgbbb"}}) {
    auto& player = Spawn<VideoPlayer>([](VideoPlayer& p) { p.clip = "lights"; });
    player.loops = loops;
    std::string seen;
    for (int look = 0; look < 5; ++look) {
      // The looks come at 0.1, 0.3, 0.5, 0.7 and 0.9 seconds. The clip lasts 0.6, so the last two
      // show red and green in a loop and blue otherwise.
      RunSeconds(look == 0 ? 0.1f : 0.2f);
      seen += Showing(player);
    }
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(player.IsPlaying(), loops);

    player.Object().Hide();
    player.Object().Show();
    EXPECT_EQ(Showing(player), 'r');
  }
}

TEST_F(VideoPlayerTest, AMissingClipIsLoggedOnceAndEndsAtOnce) {
  auto& player = Spawn<VideoPlayer>([](VideoPlayer& p) {
    p.clip = "absent";
    p.loops = false;
  });
  RunFrames(5);
  EXPECT_EQ(player.Frame(), nullptr);
  EXPECT_FALSE(player.IsPlaying());
  // Five frames ran, so a message for each try would show up as more than one entry.
  EXPECT_THAT(log, testing::ElementsAre(testing::HasSubstr("absent.webp")));
}

}  // namespace
}  // namespace engine
