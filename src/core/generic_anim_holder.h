#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {
struct AnimationClip;
}

namespace Corvane {

/// An ordered bank of animation clips, shared as `std::shared_ptr<const GenericAnimHolder>`.
class GenericAnimHolder {
 public:
  using Clip = std::shared_ptr<const engine::AnimationClip>;

  explicit GenericAnimHolder(std::vector<Clip> ready) : clips(std::move(ready)) {}

  /// A bank whose clips are made when first asked for, so that unused slots cost nothing.
  GenericAnimHolder(std::size_t count, std::function<Clip(std::size_t)> make)
      : clips(count), make_(std::move(make)) {}

  std::size_t Count() const { return clips.size(); }

  /// Throws for a position beyond the bank.
  const Clip& At(std::size_t index) const {
    Clip& clip = clips.at(index);
    if (!clip && make_) clip = make_(index);
    return clip;
  }

 private:
  mutable std::vector<Clip> clips;
  std::function<Clip(std::size_t)> make_;
};

}  // namespace Corvane
