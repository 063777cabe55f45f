#pragma once

#include "platform/gl/gl_object.h"

namespace platform {

/// A square of depths as the sun sees them, sampled with a comparison.
class ShadowMap {
 public:
  /// The texture unit on which it stays bound.
  static constexpr int kUnit = 1;

  explicit ShadowMap(int side) : side_(side), depths_(MakeDepths(side)) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depths_, 0);
  }

  int Side() const { return side_; }

  /// Clears it and directs drawing to it.
  void Begin() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glClear(GL_DEPTH_BUFFER_BIT);
  }

 private:
  static GlTexture MakeDepths(int side) {
    glActiveTexture(GL_TEXTURE0 + kUnit);
    GlTexture depths = MakeTexture(GL_DEPTH_COMPONENT16, side, side);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glActiveTexture(GL_TEXTURE0);
    return depths;
  }

  int side_;
  GlTexture depths_;
  GlFramebuffer framebuffer_;
};

}  // namespace platform
