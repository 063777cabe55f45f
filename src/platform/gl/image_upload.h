#pragma once

#include "engine/graphics/image.h"
#include "platform/gl/gl_object.h"

namespace platform {

/// A texture of the image with premultiplied alpha, left bound. `levels` leaves room for mipmaps.
GlTexture Upload(engine::Image image, int levels = 1);

}  // namespace platform
