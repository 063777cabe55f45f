/*
 * Paints the grass and pitch textures texel by texel. Generate walks the image row by row and asks
 * a colour function for each texel, which blends the smooth noise of Mottle with fine grain, and
 * for the pitch with ovals of wear. One Scatter fills the Mottles and then supplies the grain, so
 * the order in which they are built and the order of the walk are both part of the picture.
 */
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
constexpr float kCrossStripeShade = 0.962f;

/// Smooth bumps between -1 and 1 that repeat every `cells` of them each way, as u and v run 0 to 1.
class Mottle {
 public:
  Mottle(glm::ivec2 cells, Scatter& scatter) : cells_(cells), values_(cells.x * cells.y) {
    for (float& value : values_) value = scatter.Between(-1, 1);
  }

  // Blends the four grid values around uv. The neighbours wrap to the far side, which is what
  // makes the pattern repeat. uv must not be negative and uv.x must stay below 1, or the row is
  // read past its end; the texel centres used by Generate keep to that.
  float At(Vec2 uv) const {
    const Vec2 place = uv * Vec2{cells_};
    const glm::ivec2 cell{place};
    // Easing the fraction flattens the slope at the grid points, so no creases show along the
    // cells.
    const Vec2 t = glm::smoothstep(0.0f, 1.0f, place - Vec2{cell});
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
      const Colour colour = colourAt((Vec2(x, y) + 0.5f) / Vec2{size});
      for (const float channel : {colour.r, colour.g, colour.b, 1.0f}) {
        // Clamped first, because converting a float outside the range of a byte is undefined. The
        // grain can exceed 1.
        image.rgba.push_back(static_cast<std::uint8_t>(Clamp01(channel) * 255));
      }
    }
  }
  return image;
}

/// An oval of the pitch that boots have been at, as (x, z) in metres.
struct Wear {
  Vec2 centre;
  // The half axes of the oval. The wear is `depth` at the centre and fades to nothing at this
  // distance.
  Vec2 reach;
  float depth;
};

constexpr float kNearCrease = kBattingStumps.z + kCreaseDepth;
constexpr float kFarCrease = kBowlingStumps.z - kCreaseDepth;
constexpr std::array<Wear, 7> kWear{{
    {{-0.2f, kNearCrease - 0.1f}, {0.75f, 0.75f}, 1},
    {{0.65f, kNearCrease + 1.6f}, {0.4f, 1.7f}, 0.55f},
    {{-0.8f, kNearCrease + 1.2f}, {0.35f, 1.3f}, 0.45f},
    {{0.1f, kFarCrease + 0.1f}, {0.7f, 0.6f}, 0.6f},
    {{0.6f, kFarCrease + 0.4f}, {0.35f, 1.1f}, 1},
    {{-0.6f, kFarCrease + 0.3f}, {0.35f, 1.0f}, 0.9f},
    {{0.85f, kFarCrease - 2.2f}, {0.4f, 2.0f}, 0.55f},
}};

float WearAt(Vec2 place) {
  float total = 0;
  for (const Wear& wear : kWear) {
    const Vec2 offset = (place - wear.centre) / wear.reach;
    // Halfway out an oval still gives 1 - 0.25 = 0.75 of its depth. Overlapping ovals add up, so
    // the total can pass 1 and callers must clamp it where they need a share.
    total += wear.depth * std::max(0.0f, 1 - glm::dot(offset, offset));
  }
  return total;
}

}  // namespace

std::shared_ptr<const Texture> GrassGrain() {
  Scatter scatter{11};
  const Mottle patches{{6, 8}, scatter};
  const Mottle tufts{{40, 64}, scatter};
  return std::make_shared<const Texture>(Texture{Generate({256, 256}, [&](Vec2 uv) {
    // At most 0.04 either way. It moves red most, green less and blue not at all, so dry patches
    // turn yellower instead of just brighter.
    const float dryness = 0.018f * patches.At(uv) + 0.022f * tufts.At(uv);
    const float blade = scatter.Between(-0.045f, 0.045f);
    const Colour grain{0.92f + 1.5f * dryness + blade, 0.93f + 0.6f * dryness + blade,
                       0.92f + blade};
    return grain.Shaded(uv.y < 0.5f ? 1 : kCrossStripeShade);
  })});
}

std::shared_ptr<const Texture> PitchSurface(const Rect& area) {
  Scatter scatter{12};
  const Mottle streaks{{34, 5}, scatter};
  const Mottle patches{{9, 22}, scatter};
  const Mottle scuffs{{64, 150}, scatter};
  const auto colourAt = [&](Vec2 uv) {
    const Vec2 place = area.min + uv * area.Size();
    const Vec2 toEdge = area.Size() / 2.0f - glm::abs(place - area.Centre());
    const float patch = patches.At(uv);
    const float scuff = scuffs.At(uv);
    const float wear = WearAt(place);
    // Grass survives away from the middle line, where x = 1.5 adds 0.45, and gives way where the
    // strip is worn.
    const float greenness =
        0.12f + 0.16f * streaks.At(uv) + 0.14f * patch + 0.2f * place.x * place.x - 0.5f * wear;
    // Distance to the nearest edge, roughened by noise. Dividing by 3 stretches the fade at the
    // ends: before the noise, the strip is complete 0.24 from a side but 0.72 from an end.
    const float ragged = std::min(toEdge.x, toEdge.y / 3) + 0.035f * scuff + 0.03f * patch;

    Colour colour = Mix(kStraw, kLiveGrass, Clamp01(greenness));
    colour = Mix(colour, kDust, Clamp01(wear) * 0.7f);
    colour = Mix(colour, kScuffed, 0.5f * glm::smoothstep(0.05f, 1.0f, wear * (0.6f + scuff)));
    // The verge goes on after the wear, so that no dust or scuffing shows beyond the ragged edge.
    colour = Mix(kVerge, colour, glm::smoothstep(0.04f, 0.24f, ragged));
    return colour.Shaded(0.97f + 0.016f * scuff + scatter.Between(-0.03f, 0.03f));
  };
  return std::make_shared<const Texture>(
      Texture{.image = Generate({384, 512}, colourAt), .repeats = false});
}

}  // namespace content
