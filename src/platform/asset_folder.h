#pragma once

#include <filesystem>

namespace platform {

/// share/pavonix beside the folder of the running program, whatever the working directory.
std::filesystem::path AssetFolder();

/// Throws std::runtime_error naming the first file of the manifest that is missing.
void CheckAssets(const std::filesystem::path& assetFolder);

}  // namespace platform
