/*
 * Loads an asset through stream buffer iterators, which keep the whitespace that formatted reads
 * would skip; an empty file gives an empty string.
 */
#include "content/read_asset.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/device/folders.h"
#include "engine/scene/world.h"

namespace content {

using namespace engine;

std::string ReadAsset(const std::string& name) {
  std::ifstream file(Device<Folders>().assets / name);
  if (!file) throw std::runtime_error("cannot open the asset " + name);
  return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace content
