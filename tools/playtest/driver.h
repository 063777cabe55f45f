#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/launch_options.h"
#include "core/ovro_event_handler.h"
#include "engine/device/log.h"
#include "engine/graphics/image.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_listing.h"

namespace engine {
struct Picture;
}

namespace playtest {

struct Options {
  std::filesystem::path dataFolder;
  std::uint64_t seed = 1;
  /// Every bus event and log line is written here, if it is given.
  std::filesystem::path traceFile;
  bool skipTutorial = false;
  glm::ivec2 windowSize{1920, 1080};
  bool offline = false;
  content::GameOptions game;
  /// Sees every log line, if it is given.
  engine::Log::Sink onLog;
  /// Once this is set, which a signal handler may do, the next frame throws QuitRequested.
  const std::atomic<bool>* quitRequested = nullptr;
};

/// Thrown in place of a frame once the game has been asked to quit. It is no std::exception, so
/// that it passes whatever handles the failure of a command.
struct QuitRequested {};

/// The real game without a window, on a simulated clock, as fast as it will go. It launches when
/// made and quits when destroyed; one exists at a time. The calendar follows game time, and goes on
/// at the next launch from where this one left it.
///
/// Whatever cannot be done throws std::runtime_error. Positions are window pixels from the top
/// left.
class Driver {
 public:
  static constexpr float kPatienceSeconds = 60;

  explicit Driver(const Options& options);
  ~Driver();

  const Options& LaunchedWith() const;
  engine::World& World() const { return engine::World::Current(); }
  /// Game seconds since launch.
  double Time() const { return engine::GameTime(); }

  /// One frame. While the application is paused only the calendar moves. Throws QuitRequested in
  /// place of it when the game has been asked to quit.
  void Step();
  void Wait(double seconds);
  /// Runs until `condition` holds, which may be at once. `what` names it in the failure.
  void RunUntil(const std::function<bool()>& condition, std::string_view what,
                double seconds = kPatienceSeconds);
  /// Runs to the end of the frame in which `event` is next published.
  Payload Await(EventID event, double seconds = kPatienceSeconds);
  void AwaitUi(std::string_view name, double seconds = kPatienceSeconds);

  /// Fingers and keys take effect in the next frame.
  void Down(int finger, engine::Vec2 position) const {
    World().input.PointerDown(finger, position);
  }
  void Move(int finger, engine::Vec2 position) const {
    World().input.PointerMove(finger, position);
  }
  void Up(int finger) const { World().input.PointerUp(finger); }
  /// A frame with a finger on the middle of a visible object, and one with it lifted. Whatever lies
  /// on top there gets the click.
  void Click(std::string_view name);
  /// A frame with the key down.
  void Key(const std::string& name);

  void Pause() const;
  void Resume() const;
  void Resize(glm::ivec2 windowSize) const { World().input.windowSize = windowSize; }
  void MoveClock(double seconds);

  std::vector<engine::UiEntry> Ui() const { return engine::ListVisibleUi(); }
  /// The topmost visible object of that name.
  std::optional<engine::UiEntry> FindUi(std::string_view name) const {
    return engine::FindVisibleUi(name);
  }
  /// Where a finger lands on that object.
  engine::Vec2 MiddleOf(std::string_view name) const;
  /// A scene object, shown or hidden; those of the active scene come first.
  engine::SceneObject& Where(std::string_view name) const;

  /// What the present frame shows.
  engine::Picture CollectPicture() const;
  /// Draws the present frame. Only these two need GL.
  engine::Image Capture();
  void Shot(const std::filesystem::path& pngFile);

  /// From the career map, starts level 1 to 50 without spending energy, and runs to its first
  /// frame.
  void Level(int number);
  void Publish(EventID event, const Payload& payload = {}) const;

  /// Calls `observer` with every publication, before its handlers, while the result is kept.
  [[nodiscard]] std::shared_ptr<void> Observe(Corvane::OvroEventHandler::Observer observer);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace playtest
