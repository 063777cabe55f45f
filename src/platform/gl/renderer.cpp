#include "platform/gl/renderer.h"

#include <optional>

#include "platform/gl/canvas_painter.h"
#include "platform/gl/render_target.h"
#include "platform/gl/scene_painter.h"

namespace platform {
namespace {

constexpr engine::Colour kPlainGround = engine::Colour::Hex(0x0E1B3D);

}  // namespace

struct Renderer::State {
  explicit State(const std::filesystem::path& assetFolder)
      : canvasPainter(assetFolder), scenePainter(assetFolder / "shaders", canvasPainter) {}

  const RenderTarget& Paint(const engine::Picture& picture) {
    const glm::ivec2 size = glm::max(glm::ivec2{picture.size}, 1);
    if (!target || target->Size() != size) {
      sceneTarget.reset();
      target.emplace(size);
    }
    glClearColor(kPlainGround.r, kPlainGround.g, kPlainGround.b, 1);
    if (picture.view) {
      // The samples of a scene and the pictures of a menu are the two largest things in memory,
      // and neither is needed while the other is.
      if (!sceneTarget) {
        canvasPainter.ForgetSprites();
        sceneTarget.emplace(size);
      }
      scenePainter.Paint(picture, *sceneTarget);
      sceneTarget->ResolveInto(*target);
    } else {
      sceneTarget.reset();
      target->Bind();
      glClear(GL_COLOR_BUFFER_BIT);
    }
    canvasPainter.Paint(picture.canvas, *target);
    canvasPainter.EndPicture();
    return *target;
  }

  CanvasPainter canvasPainter;
  ScenePainter scenePainter;
  std::optional<RenderTarget> target;
  std::optional<SceneTarget> sceneTarget;
};

Renderer::Renderer(const std::filesystem::path& assetFolder)
    : state_(std::make_unique<State>(assetFolder)) {}

Renderer::~Renderer() = default;

void Renderer::Draw(const engine::Picture& picture) { state_->Paint(picture).CopyToWindow(); }

engine::Image Renderer::Capture(const engine::Picture& picture) {
  return state_->Paint(picture).Read();
}

}  // namespace platform
