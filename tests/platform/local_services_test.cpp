/*
 * Tries the device services as a player's machine would use them: a test changes something, calls
 * Restart and asks again, since only what reached the data folder can still be there. The files
 * themselves are also read and written directly, to plant damage and to see what is kept of it.
 */
#include <thread>

#include "engine/device/analytics.h"
#include "engine/device/device_info.h"
#include "engine/device/preferences.h"
#include "platform/services/line_file.h"
#include "support/launch_test.h"

namespace platform {
namespace {

using namespace engine;

using LocalServicesTest = LaunchTest;

TEST_F(LocalServicesTest, PreferencesKeepTheirKindsOnceSaved) {
  auto& before = Device<Preferences>();
  before.PutInt("int", -7);
  before.PutFloat("float", 2);
  before.PutText("text", "\"∞\"\n");
  before.Save();
  before.PutInt("unsaved", 1);

  Restart();
  const auto& after = Device<Preferences>();
  EXPECT_EQ(after.Int("int"), -7);
  EXPECT_EQ(after.Float("float"), 2);
  EXPECT_EQ(after.Text("text"), "\"∞\"\n");
  // A key that holds text does not turn into a number: Int gives back the fallback, 9.
  EXPECT_EQ(after.Int("text", 9), 9);
  EXPECT_FALSE(after.Contains("unsaved"));
}

TEST_F(LocalServicesTest, DamagedPreferencesStayUntilTheyAreReplacedAndAreThenKept) {
  int kept = 0;
  // Empty, cut short, not an object, holding a nested object, and holding a number beyond a
  // float's range. Where a good "a" stands beside a bad "b", the whole file is refused, so "a" is
  // not found either.
  for (const char* damaged : {"", R"({"a":1,"b")", "[1]", R"({"a":1,"b":{}})", R"({"b":1e99})"}) {
    SCOPED_TRACE(damaged);
    WriteFile("preferences.json", damaged);
    Restart();
    // The second start shows that the first left the damaged file as it was.
    Restart();
    EXPECT_FALSE(Device<Preferences>().Contains("a"));
    EXPECT_EQ(ReadFile("preferences.json"), damaged);

    Device<Preferences>().Save();
    EXPECT_EQ(ReadFile("preferences.json.kept-" + std::to_string(++kept)), damaged);
    Restart();
    // The file is sound by now, so saving over it must not set another copy aside.
    Device<Preferences>().Save();
    EXPECT_FALSE(
        std::filesystem::exists(PathOf("preferences.json.kept-" + std::to_string(kept + 1))));
  }
}

TEST_F(LocalServicesTest, TheDeviceIdIsMadeOncePerInstallation) {
  Restart();
  const std::string id = Device<DeviceInfo>().UniqueId();
  Restart();
  EXPECT_EQ(Device<DeviceInfo>().UniqueId(), id);

  std::filesystem::remove_all(dataFolder.Path());
  Restart();
  EXPECT_NE(Device<DeviceInfo>().UniqueId(), id);
}

TEST_F(LocalServicesTest, TheDependencyCheckCompletesOnAWorkerThread) {
  // It begins as this thread's id, so a callback that never runs fails the test too.
  std::thread::id thread = std::this_thread::get_id();
  Device<EventAnalytics>().StartDependencyCheck([&](auto) { thread = std::this_thread::get_id(); });
  Device<EventAnalytics>().SettleDependencyCheck();
  EXPECT_NE(thread, std::this_thread::get_id());
}

TEST_F(LocalServicesTest, ALineFileKeepsItsNewestLinesWithinItsBound) {
  // Each line takes 4 bytes with its newline, so two fill the 8. "six" starts a new file after
  // "one" and "two", and "end" does so again, when "six" and "ten" take the place of the older
  // pair.
  LineFile file(PathOf("lines"), 8);
  for (const char* line : {"one", "two", "six", "ten", "end"}) file.Append(line);
  EXPECT_EQ(ReadFile("lines.old"), "six\nten\n");
  EXPECT_EQ(ReadFile("lines"), "end\n");
}

}  // namespace
}  // namespace platform
