#include "platform/sdl/window.h"

#include <SDL_image.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/scene/world.h"
#include "platform/memory_policy.h"
#include "platform/sdl/event_translator.h"
#include "platform/sdl/subsystem.h"
#include "platform/sdl/surface.h"

#ifdef __SANITIZE_ADDRESS__
// Keeps the graphics driver loaded to the end, or what its globals hold would be taken for leaks.
extern "C" int dlclose(void* /*library*/) noexcept { return 0; }

// The leak checker's runtime takes a loaded library's thread-local block that happens to start 16
// bytes past a page boundary for one laid out by an old C library, reads a size and a start from
// the heap bookkeeping in front of it, and crashes scanning that range at exit. Such blocks are
// then left unscanned: no block of ours lives in them, only the graphics and sound drivers' own.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

namespace platform {
namespace {

constexpr const char* kTitle = "Pavonix Cricket";
constexpr int kIconPixels = 128;

[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

/// Without a display SDL falls back on a driver that shows nothing, and the game would run unseen.
bool FellBackOnNoDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return !SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy");
}

Uint32 FlagsFor(Window::Mode mode) {
  if (mode == Window::Mode::Offscreen) return SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
  const Uint32 shown = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  return mode == Window::Mode::Fullscreen ? shown | SDL_WINDOW_FULLSCREEN_DESKTOP : shown;
}

}  // namespace

struct Window::State {
  SdlSubsystem video{SDL_INIT_VIDEO};
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, void (*)(void*)> context{nullptr, SDL_GL_DeleteContext};
  EventTranslator events;
};

Window::Window(Mode mode, glm::ivec2 size) {
  KeepMemoryTight();
  if (mode == Mode::Offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  // A finger must not arrive a second time as the mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");

  state_ = std::make_unique<State>();
  if (!state_->video.Started()) Fail("cannot open a display");
  if (mode != Mode::Offscreen && FellBackOnNoDisplay()) {
    throw std::runtime_error("cannot open a display");
  }

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  state_->window.reset(SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        size.x, size.y, FlagsFor(mode)));
  if (state_->window) state_->context.reset(SDL_GL_CreateContext(state_->window.get()));
  if (!state_->context) Fail("OpenGL ES 3.0 is needed and cannot be started");

  SDL_SetWindowMinimumSize(state_->window.get(), kSmallest.x, kSmallest.y);
  // Late pictures are shown at once where the driver can, so a slow frame costs no second one.
  if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
}

Window::~Window() = default;

void Window::SetIcon(const std::filesystem::path& svgFile) {
  SDL_RWops* file = SDL_RWFromFile(svgFile.c_str(), "rb");
  if (!file) return;
  const SdlSurface icon(IMG_LoadSizedSVG_RW(file, kIconPixels, kIconPixels));
  SDL_RWclose(file);
  SDL_SetWindowIcon(state_->window.get(), icon.get());
}

engine::Vec2 Window::PixelSize() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(state_->window.get(), &size.x, &size.y);
  return glm::max(size, 1);
}

bool Window::Forward(engine::World& world) {
  if (world.IsPaused()) SDL_WaitEvent(nullptr);
  SDL_PumpEvents();

  glm::ivec2 points;
  SDL_GetWindowSize(state_->window.get(), &points.x, &points.y);
  world.input.windowSize = PixelSize();
  state_->events.pixelsPerPoint = world.input.windowSize / engine::Vec2(glm::max(points, 1));

  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) return false;
    state_->events.Translate(event, world);
  }
  return true;
}

void Window::Present() { SDL_GL_SwapWindow(state_->window.get()); }

}  // namespace platform
