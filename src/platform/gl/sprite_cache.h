#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <list>
#include <map>
#include <set>
#include <string>

#include "platform/gl/gl_object.h"
#include "platform/gl/vector_sprite.h"

namespace platform {

/// The sprites among the assets, rasterised at the sizes at which they are seen. Its memory is
/// bounded: what has gone unseen the longest makes room.
class SpriteCache {
 public:
  struct Raster {
    glm::ivec2 size;
    GlTexture texture;
    std::int64_t madeIn = 0;
    std::int64_t lastUsed = 0;
  };

  explicit SpriteCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

  const VectorSprite& Drawing(const std::string& name) { return Find(name).drawing; }

  /// Valid until the picture ends. While a sprite's size keeps changing, a raster of about that
  /// size stands in; the exact one follows once the size has held for two pictures.
  const Raster& RasterOf(const std::string& name, glm::ivec2 size);

  /// Rasterises on another thread what may soon come into view. The work is thrown away unless
  /// every picture until then asks again.
  void Prepare(const std::string& name, glm::ivec2 size);

  void EndPicture();

  /// Frees every raster now, for when something larger needs the memory.
  void Clear();

 private:
  struct Sprite {
    explicit Sprite(const std::filesystem::path& file) : drawing(file) {}

    VectorSprite drawing;
    std::list<Raster> rasters;
  };
  struct Preparation {
    glm::ivec2 size;
    std::future<engine::Image> image;
    std::int64_t lastWanted = 0;
  };
  using Request = std::tuple<const Sprite*, int, int>;

  Sprite& Find(const std::string& name);
  engine::Image PixelsOf(const Sprite& sprite, glm::ivec2 size);
  bool DropOldest();

  std::filesystem::path folder_;
  std::map<std::string, Sprite> sprites_;
  /// After the sprites, since its threads read them until it is destroyed.
  std::map<const Sprite*, Preparation> preparations_;
  std::set<Request> putOff_;
  std::set<Request> putOffBefore_;
  std::int64_t picture_ = 0;
  std::int64_t pixels_ = 0;
};

}  // namespace platform
