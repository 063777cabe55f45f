#include "content/ground/turf.h"

#include <array>
#include <cmath>

#include "content/ground/ground_layout.h"
#include "content/shapes/scatter.h"

namespace content {

using namespace engine;

namespace {

constexpr Colour kStraw = Colour::Hex(0xE2C98F);
constexpr Colour kLiveGrass = Colour::Hex(0xB9BE6C);
constexpr Colour kVerge = Colour::Hex(0x8DBA4E);
constexpr Colour kDust = Colour::Hex(0xEFDDB0);
constexpr Colour kScuffed = Colour::Hex(0xB48F5A);
constexpr float kCrossStripeShade = 0.962F;

/// Smooth bumps between -1 and 1 that repeat every `cells` of them each way, as u and v run 0 to 1.
class Mottle {
 public:
  Mottle(glm::ivec2 cells, Scatter& scatter) : cells_(cells), values_(cells.x * cells.y) {
    for (float& value : values_) value = scatter.Between(-1, 1);
  }

  float At(Vec2 uv) const {
    const Vec2 place = uv * Vec2{cells_};
    const glm::ivec2 cell{place};
    const Vec2 t = glm::smoothstep(0.0F, 1.0F, place - Vec2{cell});
    const auto along = [&](int y) {
      const float* row = &values_[y % cells_.y * cells_.x];
      return glm::mix(row[cell.x], row[(cell.x + 1) % cells_.x], t.x);
    };
    return glm::mix(along(cell.y), along(cell.y + 1), t.y);
  }

 private:
  glm::ivec2 cells_;
  std::vector<float> values_;
};

template <class ColourAt>
Image Generate(glm::ivec2 size, const ColourAt& colourAt) {
  Image image{size.x, size.y};
  image.rgba.reserve(4UL * size.x * size.y);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const Colour colour = colourAt((Vec2(x, y) + 0.5F) / Vec2{size});
      for (const float channel : {colour.r, colour.g, colour.b, 1.0F}) {
        image.rgba.push_back(static_cast<std::uint8_t>(Clamp01(channel) * 255));
      }
    }
  }
  return image;
}

/// An oval of the pitch that boots have been at, as (x, z) in metres.
struct Wear {
  Vec2 centre;
  Vec2 reach;
  float depth;
};

constexpr float kNearCrease = kBattingStumps.z + kCreaseDepth;
constexpr float kFarCrease = kBowlingStumps.z - kCreaseDepth;
constexpr std::array<Wear, 7> kWear{{
    {{-0.2F, kNearCrease - 0.1F}, {0.75F, 0.75F}, 1},
    {{0.65F, kNearCrease + 1.6F}, {0.4F, 1.7F}, 0.55F},
    {{-0.8F, kNearCrease + 1.2F}, {0.35F, 1.3F}, 0.45F},
    {{0.1F, kFarCrease + 0.1F}, {0.7F, 0.6F}, 0.6F},
    {{0.6F, kFarCrease + 0.4F}, {0.35F, 1.1F}, 1},
    {{-0.6F, kFarCrease + 0.3F}, {0.35F, 1.0F}, 0.9F},
    {{0.85F, kFarCrease - 2.2F}, {0.4F, 2.0F}, 0.55F},
}};

float WearAt(Vec2 place) {
  float total = 0;
  for (const Wear& wear : kWear) {
    const Vec2 offset = (place - wear.centre) / wear.reach;
    total += wear.depth * std::max(0.0F, 1 - glm::dot(offset, offset));
  }
  return total;
}

}  // namespace

std::shared_ptr<const Texture> GrassGrain() {
  Scatter scatter{11};
  const Mottle patches{{6, 8}, scatter};
  const Mottle tufts{{40, 64}, scatter};
  return std::make_shared<const Texture>(Texture{Generate({256, 256}, [&](Vec2 uv) {
    const float dryness = 0.018F * patches.At(uv) + 0.022F * tufts.At(uv);
    const float blade = scatter.Between(-0.045F, 0.045F);
    const Colour grain{0.92F + 1.5F * dryness + blade, 0.93F + 0.6F * dryness + blade,
                       0.92F + blade};
    return grain.Shaded(uv.y < 0.5F ? 1 : kCrossStripeShade);
  })});
}

std::shared_ptr<const Texture> PitchSurface(const Rect& area) {
  Scatter scatter{12};
  const Mottle streaks{{34, 5}, scatter};
  const Mottle patches{{9, 22}, scatter};
  const Mottle scuffs{{64, 150}, scatter};
  const auto colourAt = [&](Vec2 uv) {
    const Vec2 place = area.min + uv * area.Size();
    const Vec2 toEdge = area.Size() / 2.0F - glm::abs(place - area.Centre());
    const float patch = patches.At(uv);
    const float scuff = scuffs.At(uv);
    const float wear = WearAt(place);
    const float greenness =
        0.12F + 0.16F * streaks.At(uv) + 0.14F * patch + 0.2F * place.x * place.x - 0.5F * wear;
    const float ragged = std::min(toEdge.x, toEdge.y / 3) + 0.035F * scuff + 0.03F * patch;

    Colour colour = Mix(kStraw, kLiveGrass, Clamp01(greenness));
    colour = Mix(colour, kDust, Clamp01(wear) * 0.7F);
    colour = Mix(colour, kScuffed, 0.5F * glm::smoothstep(0.05F, 1.0F, wear * (0.6F + scuff)));
    colour = Mix(kVerge, colour, glm::smoothstep(0.04F, 0.24F, ragged));
    return colour.Shaded(0.97F + 0.016F * scuff + scatter.Between(-0.03F, 0.03F));
  };
  return std::make_shared<const Texture>(
      Texture{.image = Generate({384, 512}, colourAt), .repeats = false});
}

}  // namespace content
