#pragma once

#include <filesystem>
#include <memory>

#include "engine/math/vector.h"

namespace engine {
class World;
}

namespace platform {

/// A window with an OpenGL ES 3.0 context, which is current for as long as the window lives.
class Window {
 public:
  enum class Mode {
    Windowed,
    Fullscreen,
    /// Only the context, for drawing into memory. Needs no display.
    Offscreen,
  };

  /// It cannot be made smaller than this.
  static constexpr glm::ivec2 kSmallest{320, 200};

  /// Throws std::runtime_error, with one clear line, without a display or a usable GL.
  Window(Mode mode, glm::ivec2 size);
  ~Window();

  void SetIcon(const std::filesystem::path& svgFile);

  /// In pixels, of which a high-density display has more than the size that was asked for.
  engine::Vec2 PixelSize() const;

  /// Hands the world what has happened since the last call: fingers, the mouse, keys, size, focus
  /// and minimising. While the world is paused it waits for something to happen. False once the
  /// player has asked to quit.
  bool Forward(engine::World& world);

  /// Shows what has been drawn.
  void Present();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace platform
