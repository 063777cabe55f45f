/*
 * Builds the devices, log sink and bus observer that a test's worlds share, and steps the current
 * world by fixed frames. The devices and both hooks last as long as the fixture, while Relaunch
 * may replace the world between them. Each quit compares the callbacks that threw with the number
 * the test allowed for.
 */
#include "support/world_test.h"

#include <cmath>

#include "engine/device/folders.h"
#include "platform/asset_folder.h"
#include "platform/local_services.h"

using namespace engine;

namespace {

constexpr std::uint64_t kSeed = 1;

}  // namespace

WorldTest::WorldTest() {
  devices.Install<Folders>(
      std::make_shared<Folders>(Folders{platform::AssetFolder(), dataFolder.Path()}));
  devices.Install<Calendar>(calendar);
  devices.Install<Haptics>(haptics);
  Log::developmentBuild = true;
  Log::SetSink([this](LogLevel, std::string_view line) { log.emplace_back(line); });
  Corvane::OvroEventHandler::SetObserver([this](EventID event, const Payload& payload) {
    published.push_back({event, payload, GameTime()});
  });
  platform::InstallLocalServices(devices, {.dataFolder = dataFolder.Path(), .deviceIdSeed = kSeed});
  world = std::make_unique<World>(devices, kSeed);
}

WorldTest::~WorldTest() {
  // The hooks capture this fixture, so they are cleared before its members go, but after the
  // world, whose teardown may still log or publish.
  Quit();
  Corvane::OvroEventHandler::SetObserver({});
  Log::SetSink({});
}

SceneObject& WorldTest::Build(const Builder& build, std::string name) {
  return world->scenes.Active().BuildChild(std::move(name), build);
}

void WorldTest::RunFrames(int count) {
  for (int frame = 0; frame < count; ++frame) {
    calendar->Advance(std::chrono::duration<double>(kFrameSeconds));
    world->RunFrame();
  }
}

void WorldTest::RunSeconds(float seconds) {
  // Rounded rather than cut, because a float product can fall just short of a whole frame.
  RunFrames(static_cast<int>(std::lround(seconds * kFramesPerSecond)));
}

void WorldTest::Relaunch() {
  Quit();
  world = std::make_unique<World>(devices, kSeed);
}

std::vector<Payload> WorldTest::PayloadsOf(EventID event) const {
  std::vector<Payload> payloads;
  for (const Publication& publication : published) {
    if (publication.event == event) payloads.push_back(publication.payload);
  }
  return payloads;
}

void WorldTest::Quit() {
  // The world goes before the count is read, so a callback that throws during teardown counts too.
  world.reset();
  EXPECT_EQ(World::FailedCallbacks(), std::exchange(expectedFailures, 0))
      << testing::PrintToString(log);
}
