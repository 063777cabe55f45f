#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/ovro_event_handler.h"
#include "engine/device/calendar.h"
#include "engine/device/haptics.h"
#include "engine/device/log.h"
#include "engine/scene/world.h"
#include "playtest/temporary_folder.h"

/// An empty world with a data folder of its own, a calendar that follows game time, and a record of
/// the log, the bus and the haptics. A callback that throws fails the test.
class WorldTest : public testing::Test {
 protected:
  struct Publication {
    EventID event;
    Payload payload;
    double time;
  };

  struct RecordedHaptics : engine::Haptics {
    void Play(engine::HapticPattern pattern) override { played.push_back(pattern); }
    std::vector<engine::HapticPattern> played;
  };

  WorldTest();
  ~WorldTest() override;

  /// A top-level object, woken once `build` has wired it.
  engine::SceneObject& Build(const engine::Builder& build, std::string name = "Object");

  /// A top-level object with one component, woken once `wire` has set its fields.
  template <class T, class Wire = void (*)(T&)>
  T& Spawn(Wire wire = [](T&) {}) {
    T* component = nullptr;
    Build([&](engine::SceneObject& object) { wire(*(component = &object.Add<T>())); });
    return *component;
  }

  void RunFrames(int count = 1);
  void RunSeconds(float seconds);

  /// Quits, and starts an empty world on the same devices.
  void Relaunch();

  static void Publish(EventID event, const Payload& payload = {}) {
    Corvane::OvroEventHandler::TriggerEvent(event, payload);
  }
  /// The payloads of every publication of `event` so far.
  std::vector<Payload> PayloadsOf(EventID event) const;
  int CountOf(EventID event) const { return static_cast<int>(PayloadsOf(event).size()); }

  playtest::TemporaryFolder dataFolder;
  std::shared_ptr<engine::ManualCalendar> calendar = std::make_shared<engine::ManualCalendar>();
  std::shared_ptr<RecordedHaptics> haptics = std::make_shared<RecordedHaptics>();
  engine::Devices devices;
  std::vector<std::string> log;
  std::vector<Publication> published;
  /// Raised by a test that makes a callback throw on purpose.
  int expectedFailures = 0;
  std::unique_ptr<engine::World> world;

 private:
  void Quit();
};
