#pragma once

#include <filesystem>

#include "engine/graphics/image.h"

namespace platform {

/// Writes the image without its alpha. Throws std::runtime_error if it cannot.
void WritePng(const engine::Image& image, const std::filesystem::path& file);

}  // namespace platform
