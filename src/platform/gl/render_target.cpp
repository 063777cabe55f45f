/*
 * Provides two places to draw: a texture that can be read back, copied or handed on, and a pair of
 * multisampled renderbuffers for a scene. ResolveInto and CopyInto both rest on one framebuffer
 * blit. Constructors and Read leave their own framebuffer bound, so whoever draws next must bind
 * its target.
 */
#include "platform/gl/render_target.h"

#include <algorithm>
#include <array>

namespace platform {
namespace {

constexpr int kSamples = 4;
/// That of most windows.
constexpr GLenum kPictureFormat = GL_RGB8;

// Works on whatever framebuffer is bound, so the caller binds its own first.
void AttachSamples(GLuint buffer, GLenum attachment, GLenum format, glm::ivec2 size) {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void Copy(const DrawSurface& from, const DrawSurface& to) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from.framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to.framebuffer);
  glBlitFramebuffer(0, 0, from.size.x, from.size.y, 0, 0, to.size.x, to.size.y, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
}

void TurnOver(engine::Image& image) {
  const auto row = [&image](int y) { return image.rgba.begin() + 4L * y * image.width; };
  // With an odd height the middle row stays put: of 5 rows, 0 swaps with 4 and 1 with 3.
  for (int y = 0; y < image.height / 2; ++y) {
    std::swap_ranges(row(y), row(y + 1), row(image.height - 1 - y));
  }
}

}  // namespace

RenderTarget::RenderTarget(glm::ivec2 size)
    : RenderTarget(MakeTexture(kPictureFormat, size.x, size.y), size, false) {}

// surface_ is built from framebuffer_, which must therefore be declared before it.
RenderTarget::RenderTarget(GlTexture texture, glm::ivec2 size, bool topRowFirst)
    : texture_(std::move(texture)), surface_{framebuffer_, size, topRowFirst} {
  surface_.Bind();
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
}

engine::Image RenderTarget::Read() const {
  const glm::ivec2 size = surface_.size;
  engine::Image image{size.x, size.y, std::vector<std::uint8_t>(4UL * size.x * size.y)};
  surface_.Bind();
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  if (!surface_.topRowFirst) TurnOver(image);
  return image;
}

void RenderTarget::CopyInto(const DrawSurface& surface) const { Copy(surface_, surface); }

SceneTarget::SceneTarget(glm::ivec2 size) : surface_{framebuffer_, size} {
  surface_.Bind();
  AttachSamples(colour_, GL_COLOR_ATTACHMENT0, kPictureFormat, size);
  AttachSamples(depth_, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size);
}

bool SceneTarget::ResolveInto(const DrawSurface& surface) const {
  Copy(surface_, surface);
  // A resolve needs matching formats and otherwise fails with this error, copying nothing.
  // Returning before the invalidation keeps the samples, so the caller can resolve them elsewhere.
  if (glGetError() == GL_INVALID_OPERATION) return false;
  constexpr std::array<GLenum, 2> kBoth{GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
  // Copy left the samples bound for reading. Dropping them spares a tiled GPU from writing them to
  // memory.
  glInvalidateFramebuffer(GL_READ_FRAMEBUFFER, kBoth.size(), kBoth.data());
  return true;
}

}  // namespace platform
