/*
 * Finds the game's files from the program's own place and checks that those in the manifest exist.
 */
#include "platform/asset_folder.h"

#include <SDL.h>

#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

namespace platform {
namespace {

void Require(const std::filesystem::path& file) {
  // With an error code, a path that cannot be examined gives false and so the same exception.
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) {
    throw std::runtime_error("a game file is missing: " + file.string());
  }
}

}  // namespace

std::filesystem::path AssetFolder() {
  const std::unique_ptr<char, void (*)(void*)> programFolder(SDL_GetBasePath(), SDL_free);
  if (!programFolder) throw std::runtime_error("cannot tell where the program lies");
  // A program in /opt/game/bin/ gives /opt/game/share/pavonix.
  return (std::filesystem::path(programFolder.get()) / "../share/pavonix").lexically_normal();
}

void CheckAssets(const std::filesystem::path& assetFolder) {
  // A manifest that failed to open would read as empty and pass, so it is checked first.
  Require(assetFolder / "manifest.txt");
  std::ifstream manifest(assetFolder / "manifest.txt");
  for (std::string name; std::getline(manifest, name);) {
    if (!name.empty()) Require(assetFolder / name);
  }
}

}  // namespace platform
