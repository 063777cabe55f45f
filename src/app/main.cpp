/*
 * Starts the game in a window. main parses the options and hands them to Play, which builds the
 * game, the window and the renderer, installs the devices that a windowed run needs, and enters
 * RunLoop. There each pass forwards input, runs the frames that are due, draws one picture and
 * sleeps until the next.
 */
#include <thread>

#include "app/command_line.h"
#include "app/frame_pacer.h"
#include "app/game.h"
#include "engine/device/folders.h"
#include "platform/gl/renderer.h"
#include "platform/sdl/sound.h"
#include "platform/sdl/vibration.h"
#include "platform/sdl/window.h"
#include "platform/system_calendar.h"

namespace {

using namespace engine;
using app::FramePacer;
using platform::Window;

void RunLoop(app::Game& game, Window& window, platform::Renderer& renderer) {
  World& world = game.Launch();
  FramePacer pacer(FramePacer::Clock::now());
  while (window.Forward(world)) {
    // Asked before the check for a pause, so that paused time is used up and not run in a burst
    // afterwards.
    const int frames = pacer.FramesDue(FramePacer::Clock::now());
    if (world.IsPaused()) continue;
    for (int frame = 0; frame < frames; ++frame) world.RunFrame();
    renderer.Draw(game.CollectPicture());
    window.Present();
    std::this_thread::sleep_until(pacer.NextPicture(world.targetFrameRate));
  }
}

int Play(app::LaunchOptions options, bool fullscreen) {
  // Empty means that --data-dir was not given, since the parser refuses an empty name.
  if (options.dataFolder.empty()) options.dataFolder = platform::DefaultDataFolder();
  // Declared before the window and the renderer, so it is destroyed after both.
  app::Game game(options);
  const std::filesystem::path assets = game.devices.Get<Folders>().assets;

  Window window(fullscreen ? Window::Mode::Fullscreen : Window::Mode::Windowed, options.windowSize);
  window.SetIcon(assets / "sprites/app_icon.svg");
  platform::Renderer renderer(assets);
  // These have to be in place before RunLoop calls Launch.
  game.devices.Install<Calendar>(std::make_shared<platform::SystemCalendar>());
  game.devices.Install<Haptics>(platform::OpenVibration());
  game.devices.Install<AudioOutput>(platform::OpenSound(assets));

  RunLoop(game, window, renderer);
  return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  app::LaunchOptions options;
  bool fullscreen = false;
  CLI::App commandLine("Pavonix Cricket: fifty run chases, one bat.", "pavonix");
  commandLine.set_version_flag("--version", "Pavonix Cricket " PAVONIX_VERSION);
  app::AddLaunchOptions(commandLine, options);
  commandLine.add_flag("--fullscreen", fullscreen, "Fill the screen");
  // The lambda captures by reference, so it sees the values that parsing has filled in by the time
  // it runs.
  return app::ParseAndRun(commandLine, argc, argv, [&] { return Play(options, fullscreen); });
}
