/*
 * Makes a material's texture on first request and keeps it in the upload cache. The full-size
 * level starts as the source's image or as clear pixels, and the sprite and then the drawing are
 * painted over it. It is then read back, and the smaller levels are computed from it on the
 * processor. The filters are chosen once, in the constructor, which asks the driver and so needs a
 * current context.
 */
#include "platform/gl/texture_store.h"

#include <GLES2/gl2ext.h>

#include <algorithm>
#include <array>
#include <bit>
#include <string_view>
#include <utility>

#include "platform/gl/image_upload.h"
#include "platform/gl/render_target.h"

namespace platform {

using namespace engine;

namespace {

bool Mentions(GLenum description, std::string_view word) {
  const std::string_view text = reinterpret_cast<const char*>(glGetString(description));
  return text.find(word) != std::string_view::npos;
}

/// It offers every filter, but anisotropy costs it more than the rest of the picture, and blending
/// two mipmaps a tenth, for a difference that is hard to find.
bool IsSoftwareRasteriser() { return Mentions(GL_RENDERER, "llvmpipe"); }

// The limit may only be queried where the extension exists. A result of 1 stands for no
// anisotropy, and Make then leaves the parameter alone.
float UsableAnisotropy() {
  constexpr float kWanted = 8;
  if (!Mentions(GL_EXTENSIONS, "GL_EXT_texture_filter_anisotropic")) return 1;
  float most = 1;
  glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &most);
  return std::min(most, kWanted);
}

/// Each pixel is the mean of the four that lie round its centre.
Image Halved(const Image& image) {
  // Finds the two source pixels on either side of a halved pixel's centre, in whole numbers. From
  // 4 to 2, index 0 gives (1 * 4 + 2) / 4 = 1, so the pair is 0 and 1; index 1 gives 2 and 3. From
  // 5 to 2 the pairs are 0, 1 and 3, 4, and the middle pixel is passed over. A side of 1 uses its
  // one pixel twice.
  const auto pairAround = [](int index, int halves, int wholes) {
    const int second = std::min(((2 * index + 1) * wholes + halves) / (2 * halves), wholes - 1);
    return std::pair{std::max(second - 1, 0), second};
  };
  Image half{std::max(image.width / 2, 1), std::max(image.height / 2, 1)};
  half.rgba.resize(4UL * half.width * half.height);
  std::uint8_t* out = half.rgba.data();
  for (int y = 0; y < half.height; ++y) {
    const auto [top, bottom] = pairAround(y, half.height, image.height);
    const std::uint8_t* upper = &image.rgba[4UL * top * image.width];
    const std::uint8_t* lower = &image.rgba[4UL * bottom * image.width];
    for (int x = 0; x < half.width; ++x) {
      const auto [left, right] = pairAround(x, half.width, image.width);
      for (int a = 4 * left, b = 4 * right; a < 4 * left + 4; ++a, ++b) {
        *out++ = (upper[a] + upper[b] + lower[a] + lower[b] + 2) / 4;
      }
    }
  }
  return half;
}

}  // namespace

TextureStore::TextureStore(CanvasPainter& painter)
    : painter_(painter),
      minifyingFilter_(IsSoftwareRasteriser() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR),
      anisotropy_(IsSoftwareRasteriser() ? 1 : UsableAnisotropy()) {}

GLuint TextureStore::Ready(const std::shared_ptr<const Texture>& texture) {
  return textures_.Of(texture, [this](const Texture& source) { return Make(source); });
}

GlTexture TextureStore::Make(const Texture& source) {
  const glm::ivec2 size{source.image.width, source.image.height};
  // Enough levels to reach 1 by 1: a longest side of 300 has 9, namely 300, 150, 75, 37, 18, 9, 4,
  // 2 and 1.
  const int levels = std::bit_width(static_cast<unsigned>(std::max(size.x, size.y)));
  const bool isBlank = source.image.rgba.empty();
  RenderTarget target{
      isBlank ? MakeTexture(GL_RGBA8, size.x, size.y, levels) : Upload(source.image, levels), size};
  constexpr std::array<GLfloat, 4> kNothing{};
  if (isBlank) glClearBufferfv(GL_COLOR, 0, kNothing.data());
  if (!source.sprite.empty()) {
    painter_.Paint({{.size = size, .look = SpriteLook{source.sprite, SpriteLook::Fit::Stretch}}},
                   target.Surface());
    painter_.ForgetSprites();  // Or it would be held twice.
  }
  painter_.Paint(source.drawing, target.Surface());

  // Read after both paintings, or the smaller levels would lack what was painted.
  Image level = target.Read();
  GlTexture texture = std::move(target).TakeTexture();
  glBindTexture(GL_TEXTURE_2D, texture);
  // glGenerateMipmap would have a software rasteriser compile shaders for longer than all the rest
  // of a match's load takes.
  for (int i = 1; i < levels; ++i) {
    level = Halved(level);
    glTexSubImage2D(GL_TEXTURE_2D, i, 0, 0, level.width, level.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    level.rgba.data());
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minifyingFilter_);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, source.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
  if (anisotropy_ > 1) glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, anisotropy_);
  return texture;
}

}  // namespace platform
