#pragma once

#include <filesystem>
#include <memory>

#include "engine/audio/audio_output.h"

namespace platform {

/// The machine's sound device, or null if it has none that works.
std::shared_ptr<engine::AudioOutput> OpenSound(const std::filesystem::path& assetFolder);

}  // namespace platform
