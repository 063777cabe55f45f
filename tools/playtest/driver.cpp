/*
 * Runs the game one frame at a time on request, with a calendar that is moved by hand. The
 * constructor installs the devices and the observer and then launches the game. Waiting, clicking,
 * keys and levels all go through Step, which advances the calendar, stamps the trace and runs a
 * frame. The destructor saves the calendar in the data folder, where the next run on that folder
 * picks it up.
 */
#include "playtest/driver.h"

#include <cmath>
#include <fstream>
#include <stdexcept>
#include <utility>

#include "app/game.h"
#include "core/corvane_strings.h"
#include "core/scenes/persistent_scene_manager.h"
#include "engine/device/folders.h"
#include "engine/device/haptics.h"
#include "platform/gl/renderer.h"
#include "platform/png_file.h"
#include "platform/sdl/window.h"
#include "playtest/trace.h"
#include "progress/global_variables.h"
#include "progress/player_pref_wrapper.h"

namespace playtest {

using namespace engine;
using namespace Corvane;

namespace {

/// Well clear of the fingers that a script would number for itself.
constexpr int kClickingFinger = 1000;
constexpr const char* kClockFile = "playtest-clock.txt";

struct NoHaptics final : Haptics {
  void Play(HapticPattern) override {}
};

UniversalTime StoredClock(const std::filesystem::path& dataFolder) {
  std::int64_t microseconds = 0;
  // A missing or unreadable file means a first run, which begins at kStart.
  if (!(std::ifstream(dataFolder / kClockFile) >> microseconds)) return ManualCalendar::kStart;
  return UniversalTime(std::chrono::microseconds(microseconds));
}

// Rounded to the nearest frame, so a wait shorter than half a frame runs none.
std::int64_t FramesIn(double seconds) { return std::llround(seconds * kFramesPerSecond); }

bool IsActiveScene(std::string_view name) { return World::Current().scenes.Active().name == name; }

/// A context and a renderer, made at the first picture.
struct Screen {
  explicit Screen(const std::filesystem::path& assets) : renderer(assets) {}

  // Must be declared before the renderer: members are built in this order, and the renderer needs
  // the window's context.
  platform::Window window{platform::Window::Mode::Offscreen, platform::Window::kSmallest};
  platform::Renderer renderer;
};

}  // namespace

struct Driver::State {
  explicit State(const Options& given)
      : options(given),
        trace(given.traceFile),
        game({given.dataFolder, given.windowSize, given.seed, given.offline, given.game},
             [this](LogLevel level, std::string_view line) { OnLog(level, line); }),
        calendar(std::make_shared<ManualCalendar>(StoredClock(given.dataFolder))) {}

  void OnLog(LogLevel level, std::string_view line) {
    trace.WriteLog(level, line);
    if (options.onLog) options.onLog(level, line);
  }

  void OnPublication(EventID event, const Payload& payload) {
    trace.WriteEvent(event, payload);
    // Counts by index because an observer may add another while it runs, and a growing vector
    // would invalidate iterators. The lock keeps an observer alive during its own call.
    for (std::size_t i = 0; i < observers.size(); ++i) {
      if (const auto observer = observers[i].lock()) (*observer)(event, payload);
    }
  }

  Options options;
  Trace trace;
  std::vector<std::weak_ptr<OvroEventHandler::Observer>> observers;
  // Declared after the options, the trace and the observers, because the game may log or publish
  // while it is built and torn down, and those calls use all three.
  app::Game game;
  std::shared_ptr<ManualCalendar> calendar;
  std::optional<Screen> screen;
};

Driver::Driver(const Options& options) : state_(std::make_unique<State>(options)) {
  Devices& devices = state_->game.devices;
  // The devices and the observer are in place before Launch, so the launch itself already runs on
  // the manual calendar and its events reach the trace.
  devices.Install<Calendar>(state_->calendar);
  devices.Install<Haptics>(std::make_shared<NoHaptics>());
  OvroEventHandler::SetObserver([state = state_.get()](EventID event, const Payload& payload) {
    state->OnPublication(event, payload);
  });
  state_->game.Launch();
  if (options.skipTutorial) {
    PlayerPrefWrapper::SetPlayerPrefsBool(PlayerPrefWrapper::PlayerPrefKeys::OnboardingStatus,
                                          true);
  }
}

Driver::~Driver() {
  // Written before the state goes, since the calendar lives in it. StoredClock reads this number
  // as microseconds.
  std::ofstream(state_->options.dataFolder / kClockFile)
      << state_->calendar->UniversalNow().time_since_epoch().count() << '\n';
  // The observer stays until the game is gone, so that events from its shutdown are still traced.
  // It holds a bare pointer to the state, so it must be removed right after.
  state_.reset();
  OvroEventHandler::SetObserver({});
}

const Options& Driver::LaunchedWith() const { return state_->options; }

void Driver::Step() {
  // Looked at before each frame, so a long wait ends at the next step once quitting is asked for.
  if (state_->options.quitRequested && *state_->options.quitRequested) throw QuitRequested{};
  MoveClock(1.0 / kFramesPerSecond);
  if (!World().IsPaused()) {
    // The time of the frame about to run, hence the 1 added; set first so that what the frame
    // publishes carries it. During a pause the trace's time stands still while the calendar moves
    // on.
    state_->trace.time = static_cast<double>(World().FrameCount() + 1) / kFramesPerSecond;
  }
  World().RunFrame();
}

void Driver::Wait(double seconds) {
  for (std::int64_t frames = FramesIn(seconds); frames > 0; --frames) Step();
}

void Driver::RunUntil(const std::function<bool()>& condition, std::string_view what,
                      double seconds) {
  // The condition is tested before the first frame and after each one. Two frames give three
  // tests, and a condition that already holds costs no frame.
  for (std::int64_t frames = FramesIn(seconds); !condition(); --frames) {
    if (frames <= 0) throw std::runtime_error("gave up waiting for " + std::string(what));
    Step();
  }
}

Payload Driver::Await(EventID event, double seconds) {
  std::optional<Payload> heard;
  const auto watch = Observe([&](EventID published, const Payload& payload) {
    // Keeps the first payload if the event comes more than once in a frame. Events from before the
    // call do not count.
    if (published == event && !heard) heard = payload;
  });
  RunUntil([&] { return heard.has_value(); }, EventName(event), seconds);
  return *heard;
}

void Driver::AwaitUi(std::string_view name, double seconds) {
  RunUntil([&] { return FindUi(name).has_value(); }, name, seconds);
}

Vec2 Driver::MiddleOf(std::string_view name) const {
  const std::optional<UiEntry> target = FindUi(name);
  if (!target) throw std::runtime_error(std::string(name) + " is not visible");
  return target->rect.Centre();
}

void Driver::Click(std::string_view name) {
  // MiddleOf throws if the target is not visible, before a finger is down. The step between Down
  // and Up gives the game a frame in which to see the press.
  Down(kClickingFinger, MiddleOf(name));
  Step();
  Up(kClickingFinger);
  Step();
}

void Driver::Key(const std::string& name) {
  World().input.KeyDown(name);
  Step();
  // No frame follows here, so the game runs its next frame with the key up only when the next
  // command steps.
  World().input.KeyUp(name);
}

void Driver::Pause() const {
  World().SetPaused(true);
  World().SetFocused(false);
}

void Driver::Resume() const {
  World().SetPaused(false);
  World().SetFocused(true);
}

void Driver::MoveClock(double seconds) {
  state_->calendar->Advance(std::chrono::duration<double>(seconds));
}

SceneObject& Driver::Where(std::string_view name) const {
  // The active scene goes first, so it wins when several scenes hold an object of the same name.
  if (SceneObject* found = World().scenes.Active().FindDescendant(name)) return *found;
  for (const auto& root : World().scenes.Roots()) {
    if (SceneObject* found = root->FindDescendant(name)) return *found;
  }
  throw std::runtime_error("there is no object named " + std::string(name));
}

Picture Driver::CollectPicture() const { return state_->game.CollectPicture(); }

Image Driver::Capture() {
  // Made on demand, so a run that takes no pictures needs no graphics context.
  if (!state_->screen) state_->screen.emplace(Device<Folders>().assets);
  return state_->screen->renderer.Capture(CollectPicture());
}

void Driver::Shot(const std::filesystem::path& pngFile) { platform::WritePng(Capture(), pngFile); }

void Driver::Level(int number) {
  constexpr double kLoadSeconds = 1;
  if (number < 1 || number > GlobalVariables::TotalLevelsInGame) {
    throw std::runtime_error("there is no level " + std::to_string(number));
  }
  // Refusals come before anything is changed, so a refused level leaves the game as it was.
  if (World().IsPaused()) throw std::runtime_error("the game is paused");
  // Just after launch or Continue, the map is still a few frames away.
  RunUntil([] { return IsActiveScene(CorvaneStrings::MainMenuScene); }, "the career map",
           kLoadSeconds);
  // Levels count from 1 for the script and from 0 in the game: level 1 is index 0. The selection
  // is set before the match scene loads.
  GlobalVariables::CurrentSelectedLevelIndex = number - 1;
  GlobalVariables::coinSaveCount = 0;
  ++GlobalVariables::MatchCountThisSession;
  PersistentSceneManager::Instance()->LoadSceneAdditive(CorvaneStrings::PavonixScene);
  RunUntil([] { return IsActiveScene(CorvaneStrings::PavonixScene); }, "the match", kLoadSeconds);
}

void Driver::Publish(EventID event, const Payload& payload) const {
  OvroEventHandler::TriggerEvent(event, payload);
}

std::shared_ptr<void> Driver::Observe(OvroEventHandler::Observer observer) {
  // Sweeps out the watchers whose handles have been dropped since the last call.
  std::erase_if(state_->observers, [](const auto& known) { return known.expired(); });
  auto kept = std::make_shared<OvroEventHandler::Observer>(std::move(observer));
  state_->observers.push_back(kept);
  // The caller's handle is the only owner, as the list holds weak pointers. Dropping it ends the
  // watching, so a result that is ignored never hears anything.
  return kept;
}

}  // namespace playtest
