#include "platform/gl/renderer.h"

#include <optional>

#include "platform/gl/canvas_painter.h"
#include "platform/gl/render_target.h"
#include "platform/gl/scene_painter.h"
#include "platform/memory_policy.h"

namespace platform {
namespace {

constexpr engine::Colour kPlainGround = engine::Colour::Hex(0x0E1B3D);

}  // namespace

struct Renderer::State {
  explicit State(const std::filesystem::path& assetFolder)
      : canvasPainter(assetFolder), scenePainter(assetFolder / "shaders", canvasPainter) {
    glReleaseShaderCompiler();
  }

  const RenderTarget& Paint(const engine::Picture& picture) {
    const glm::ivec2 size = glm::max(glm::ivec2{picture.size}, 1);
    const bool isNewSize = !target || target->Size() != size;
    if (isNewSize) {
      sceneTarget.reset();
      target.emplace(size);
    }
    if (!sceneTarget && (picture.view || !isNewSize)) MakeSceneTarget();
    if (picture.view.has_value() != showsScene) ChangeOver();

    glClearColor(kPlainGround.r, kPlainGround.g, kPlainGround.b, 1);
    if (picture.view) {
      scenePainter.Paint(picture, *sceneTarget);
      sceneTarget->ResolveInto(*target);
    } else {
      target->Bind();
      glClear(GL_COLOR_BUFFER_BIT);
    }
    canvasPainter.Paint(picture.canvas, *target);
    canvasPainter.EndPicture();
    return *target;
  }

  /// Its memory and its first resolve would be a third of a match's load, so it is made as soon as
  /// the window's size has settled, and kept.
  void MakeSceneTarget() {
    sceneTarget.emplace(target->Size());
    sceneTarget->ResolveInto(*target);
  }

  /// A menu's pictures and a scene's textures are both large, and never needed together.
  void ChangeOver() {
    showsScene = !showsScene;
    canvasPainter.ForgetSprites();
    scenePainter.ForgetTextures();
    ReturnFreeMemory();
  }

  CanvasPainter canvasPainter;
  ScenePainter scenePainter;
  std::optional<RenderTarget> target;
  std::optional<SceneTarget> sceneTarget;
  bool showsScene = false;
};

Renderer::Renderer(const std::filesystem::path& assetFolder)
    : state_(std::make_unique<State>(assetFolder)) {}

Renderer::~Renderer() = default;

void Renderer::Draw(const engine::Picture& picture) { state_->Paint(picture).CopyToWindow(); }

engine::Image Renderer::Capture(const engine::Picture& picture) {
  return state_->Paint(picture).Read();
}

}  // namespace platform
