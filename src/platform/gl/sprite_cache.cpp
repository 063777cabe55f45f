#include "platform/gl/sprite_cache.h"

#include <algorithm>

#include "platform/gl/image_upload.h"

namespace platform {
namespace {

constexpr std::int64_t kPixelBudget = 6'000'000;
constexpr int kLongestSide = 4096;

/// How many times the wanted size a raster may be, and still pass while things are moving.
constexpr float kSmallestStandIn = 0.75f;
constexpr float kLargestStandIn = 2;

bool CanStandIn(glm::vec2 size, glm::vec2 wanted) {
  const glm::vec2 times = size / wanted;
  return std::min(times.x, times.y) >= kSmallestStandIn &&
         std::max(times.x, times.y) <= kLargestStandIn;
}

}  // namespace

const SpriteCache::Raster& SpriteCache::RasterOf(const std::string& name, glm::ivec2 size) {
  size = glm::clamp(size, 1, kLongestSide);
  Sprite& sprite = Find(name);
  auto& rasters = sprite.rasters;
  auto found = std::ranges::find(rasters, size, &Raster::size);

  // New rasters go to the front, so the newest that will do stands in. Say 90 by 90 was used in
  // picture 4: a request for 100 by 100 in picture 5 gets it, at 0.9 times the size. Asked again
  // in picture 6, the request is in `putOffBefore_`, and the exact raster is made.
  const Request request{&sprite, size.x, size.y};
  if (found == rasters.end() && !putOffBefore_.contains(request)) {
    // Only a sprite that has just been seen can be in the middle of a change.
    found = std::ranges::find_if(rasters, [&](const Raster& raster) {
      return raster.lastUsed >= picture_ - 1 && raster.madeIn < picture_ &&
             CanStandIn(raster.size, size);
    });
    putOff_.insert(request);
  }
  if (found == rasters.end()) {
    found = rasters.insert(rasters.begin(), {size, Upload(PixelsOf(sprite, size)), picture_});
    pixels_ += size.x * size.y;
  }
  found->lastUsed = picture_;
  return *found;
}

void SpriteCache::Prepare(const std::string& name, glm::ivec2 size) {
  size = glm::clamp(size, 1, kLongestSide);
  const Sprite& sprite = Find(name);
  if (std::ranges::count(sprite.rasters, size, &Raster::size) > 0) return;
  // A sprite has one preparation at a time. While it is held, a request for another size starts
  // nothing and does not renew it.
  Preparation& preparation = preparations_[&sprite];
  if (!preparation.image.valid()) {
    preparation = {size,
                   std::async(std::launch::async, &VectorSprite::Rasterise, &sprite.drawing, size)};
  }
  if (preparation.size == size) preparation.lastWanted = picture_;
}

engine::Image SpriteCache::PixelsOf(const Sprite& sprite, glm::ivec2 size) {
  const auto prepared = preparations_.find(&sprite);
  if (prepared == preparations_.end() || prepared->second.size != size) {
    return sprite.drawing.Rasterise(size);
  }
  return preparations_.extract(prepared).mapped().image.get();
}

void SpriteCache::EndPicture() {
  // A future from std::async waits for its thread when it is destroyed, so an unwanted one is kept
  // until it is ready.
  std::erase_if(preparations_, [this](const auto& entry) {
    const Preparation& preparation = entry.second;
    return preparation.lastWanted < picture_ &&
           preparation.image.wait_for(std::chrono::seconds{0}) == std::future_status::ready;
  });
  while (pixels_ > kPixelBudget && DropOldest()) continue;
  putOffBefore_ = std::exchange(putOff_, {});
  ++picture_;
}

void SpriteCache::Clear() {
  preparations_.clear();
  for (auto& [name, sprite] : sprites_) sprite.rasters.clear();
  pixels_ = 0;
}

SpriteCache::Sprite& SpriteCache::Find(const std::string& name) {
  if (const auto known = sprites_.find(name); known != sprites_.end()) return known->second;
  return sprites_.try_emplace(name, folder_ / (name + ".svg")).first->second;
}

bool SpriteCache::DropOldest() {
  std::list<Raster>* holder = nullptr;
  std::list<Raster>::iterator oldest;
  for (auto& [name, sprite] : sprites_) {
    const auto candidate = std::ranges::min_element(sprite.rasters, {}, &Raster::lastUsed);
    if (candidate == sprite.rasters.end()) continue;
    // Starting from `picture_` spares what the current picture has used, even if that alone
    // exceeds the budget.
    if (candidate->lastUsed < (holder ? oldest->lastUsed : picture_)) {
      holder = &sprite.rasters;
      oldest = candidate;
    }
  }
  if (!holder) return false;
  pixels_ -= oldest->size.x * oldest->size.y;
  holder->erase(oldest);
  return true;
}

}  // namespace platform
