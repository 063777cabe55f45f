/*
 * Premultiplies a copy of the image and uploads it as level 0.
 */
#include "platform/gl/image_upload.h"

namespace platform {

GlTexture Upload(engine::Image image, int levels) {
  // Makes the buffer exactly as long as the upload will read.
  image.rgba.resize(4UL * image.width * image.height);
  for (auto pixel = image.rgba.begin(); pixel != image.rgba.end(); pixel += 4) {
    const int alpha = pixel[3];
    if (alpha == 255) continue;
    // A channel of 200 at alpha 128 becomes 100, rounded down.
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = pixel[channel] * alpha / 255;
  }
  GlTexture texture = MakeTexture(GL_RGBA8, image.width, image.height, levels);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  image.rgba.data());
  return texture;
}

}  // namespace platform
