#include "platform/gl/render_target.h"

#include <array>

namespace platform {
namespace {

constexpr int kSamples = 4;

void AttachSamples(GLuint buffer, GLenum attachment, GLenum format, glm::ivec2 size) {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void BindWhole(GLuint framebuffer, glm::ivec2 size) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, size.x, size.y);
}

}  // namespace

RenderTarget::RenderTarget(glm::ivec2 size)
    : RenderTarget(MakeTexture(GL_RGBA8, size.x, size.y), size) {}

RenderTarget::RenderTarget(GlTexture texture, glm::ivec2 size)
    : size_(size), texture_(std::move(texture)) {
  Bind();
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
}

void RenderTarget::Bind() const { BindWhole(framebuffer_, size_); }

engine::Image RenderTarget::Read() const {
  engine::Image image{size_.x, size_.y, std::vector<std::uint8_t>(4UL * size_.x * size_.y)};
  Bind();
  glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  return image;
}

void RenderTarget::CopyToWindow() const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // A window counts its rows from the bottom.
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, size_.y, size_.x, 0, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
}

SceneTarget::SceneTarget(glm::ivec2 size) : size_(size) {
  Bind();
  AttachSamples(colour_, GL_COLOR_ATTACHMENT0, GL_RGBA8, size);
  AttachSamples(depth_, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size);
}

void SceneTarget::Bind() const { BindWhole(framebuffer_, size_); }

void SceneTarget::ResolveInto(const RenderTarget& target) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.framebuffer_);
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
  constexpr std::array<GLenum, 2> kBoth{GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
  glInvalidateFramebuffer(GL_READ_FRAMEBUFFER, kBoth.size(), kBoth.data());
}

}  // namespace platform
