#pragma once

#include <string>

namespace content {

/// The whole of a file, by its path in the asset folder. Throws std::runtime_error if it cannot be
/// opened.
std::string ReadAsset(const std::string& name);

}  // namespace content
