#include "platform/gl/renderer.h"

#include <optional>
#include <utility>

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

  void Paint(const engine::Picture& picture, const DrawSurface& surface) {
    if (picture.view.has_value() != showsScene) ChangeOver();
    glClearColor(kPlainGround.r, kPlainGround.g, kPlainGround.b, 1);
    if (picture.view) {
      if (!sceneTarget) sceneTarget.emplace(size);
      scenePainter.Paint(picture, *sceneTarget);
      ResolveInto(surface);
    } else {
      // The samples' memory and their first resolve would be a third of a match's load, so they are
      // made as soon as the window's size has settled, and kept.
      if (!sceneTarget && hasSettled) {
        sceneTarget.emplace(size);
        // The glClear below wipes what this copies; only having resolved once matters.
        ResolveInto(surface);
      }
      surface.Bind();
      glClear(GL_COLOR_BUFFER_BIT);
    }
    canvasPainter.Paint(picture.canvas, surface);
    canvasPainter.EndPicture();
  }

  void SetSize(glm::ivec2 wanted) {
    wanted = glm::max(wanted, 1);
    // True only when two pictures in a row ask for the same size: from 0x0, a first 800x600 gives
    // false and drops the targets, a second gives true.
    hasSettled = std::exchange(size, wanted) == wanted;
    if (hasSettled) return;
    sceneTarget.reset();
    standIn.reset();
  }

  const RenderTarget& StandIn() { return standIn ? *standIn : standIn.emplace(size); }

  void ResolveInto(const DrawSurface& surface) {
    if (sceneTarget->ResolveInto(surface)) return;
    sceneTarget->ResolveInto(StandIn().Surface());
    StandIn().CopyInto(surface);
  }

  /// A menu's pictures and a scene's textures are both large, and never needed together.
  void ChangeOver() {
    showsScene = !showsScene;
    canvasPainter.ForgetSprites();
    scenePainter.ForgetTextures();
    ReturnFreeMemory();
  }

  // Must be declared before scenePainter, whose constructor is handed a reference to it.
  CanvasPainter canvasPainter;
  ScenePainter scenePainter;
  std::optional<RenderTarget> standIn;
  std::optional<SceneTarget> sceneTarget;
  glm::ivec2 size{};
  bool hasSettled = false;
  bool showsScene = false;
};

Renderer::Renderer(const std::filesystem::path& assetFolder)
    : state_(std::make_unique<State>(assetFolder)) {}

Renderer::~Renderer() = default;

void Renderer::Draw(const engine::Picture& picture) {
  state_->SetSize(picture.size);
  // The stored size is used because SetSize raises each side to at least 1.
  state_->Paint(picture, {.size = state_->size});
}

engine::Image Renderer::Capture(const engine::Picture& picture) {
  state_->SetSize(picture.size);
  state_->Paint(picture, state_->StandIn().Surface());
  return state_->StandIn().Read();
}

}  // namespace platform
