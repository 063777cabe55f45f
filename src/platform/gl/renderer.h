#pragma once

#include <filesystem>
#include <memory>

#include "engine/graphics/image.h"
#include "engine/graphics/picture.h"

namespace platform {

/// Draws pictures with OpenGL ES 3.0. One context must be current for as long as it lives. That
/// context has no multisampling or depth of its own: the renderer keeps the targets it needs.
class Renderer {
 public:
  /// Throws std::runtime_error, with one clear line, if a shader or a font cannot be used.
  explicit Renderer(const std::filesystem::path& assetFolder);
  ~Renderer();

  /// Into the window's back buffer, which is `picture.size` large.
  void Draw(const engine::Picture& picture);

  /// Into memory, whatever the size of the window.
  engine::Image Capture(const engine::Picture& picture);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace platform
