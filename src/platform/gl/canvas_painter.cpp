/*
 * Turns canvas items into coloured, textured quads in window pixels and hands them to one batch in
 * the order of the list. Paint drops items that cannot be seen and picks an overload by the item's
 * look; boxes and videos share PaintRounded, while a text goes down in layers through PaintLayer.
 * The batch, the glyph atlas and the sprite cache are shared by all items, and EndPicture must
 * follow the painting so that the caches can age.
 */
#include "platform/gl/canvas_painter.h"

#include <algorithm>
#include <cmath>

#include "platform/gl/image_upload.h"

namespace platform {

using namespace engine;

namespace {

using Corners = std::array<QuadBatch::Corner, 4>;

/// Pixels over which a sharp edge fades, which is its antialiasing.
constexpr float kSharpEdge = 1.3f;
/// Canvas units by which shadows, outlines and overlong texts may reach out of their rectangle.
constexpr float kOverhang = 400;

// The third column of toWindow is the translation, which the 1 brings in.
Vec2 ToWindow(const CanvasItem& item, Vec2 point) { return item.toWindow * Vec3{point, 1}; }

// The first two columns are the images of one unit along x and y, so their lengths hold the scale
// even when the item is turned.
Vec2 PixelsPerUnit(const CanvasItem& item) {
  return {glm::length(Vec2{item.toWindow[0]}), glm::length(Vec2{item.toWindow[1]})};
}

// Tests just the terms that mix x and y, so a mirrored item or one turned by 180 degrees is
// upright too.
bool IsUpright(const CanvasItem& item) {
  return std::abs(item.toWindow[0].y) + std::abs(item.toWindow[1].x) < 1e-4f;
}

// Corners 0 to 3 run left to right in the row of min.y, then left to right in that of max.y.
// Positions and uvs both use this order and must keep matching.
Vec2 CornerOf(const Rect& rect, std::size_t corner) {
  return {corner % 2 == 0 ? rect.min.x : rect.max.x, corner < 2 ? rect.min.y : rect.max.y};
}

Corners QuadOf(const CanvasItem& item, const Rect& area, const Rect& uv, Colour colour) {
  Corners corners;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    corners[i] = {ToWindow(item, CornerOf(area, i)), CornerOf(uv, i), colour * item.tint};
  }
  return corners;
}

// Errs towards visible: it takes the upright window bounds of all four corners, since a turned
// item may have its extremes at any of them. Sprites get no overhang because they are cut to their
// rectangle when painted.
bool CanBeSeen(const CanvasItem& item, Vec2 window) {
  const Vec2 scale = PixelsPerUnit(item);
  if (item.tint.a <= 0 || std::min(scale.x, scale.y) < 1e-3f) return false;
  const float reach = std::holds_alternative<SpriteLook>(item.look) ? 0 : kOverhang;
  const Rect area{Vec2{-reach}, item.size + reach};
  Rect bounds{ToWindow(item, area.min), ToWindow(item, area.min)};
  for (std::size_t corner = 1; corner < 4; ++corner) {
    const Vec2 point = ToWindow(item, CornerOf(area, corner));
    bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  }
  return !bounds.Intersection({{}, window}).Intersection(item.clip.value_or(bounds)).IsEmpty();
}

// A 200 by 100 drawing in a 100 by 100 rectangle has the ratios 0.5 and 1: Contain takes 0.5 and
// gives 100 by 50, the other fit takes 1 and gives 200 by 100, which overhangs. The drawing must
// not have a zero side.
Vec2 Fitted(Vec2 drawing, Vec2 rectangle, SpriteLook::Fit fit) {
  if (fit == SpriteLook::Fit::Stretch) return rectangle;
  const Vec2 times = rectangle / drawing;
  return drawing * (fit == SpriteLook::Fit::Contain ? std::min(times.x, times.y)
                                                    : std::max(times.x, times.y));
}

}  // namespace

CanvasPainter::CanvasPainter(const std::filesystem::path& assetFolder)
    : batch_(assetFolder / "shaders"),
      typefaces_{Typeface{assetFolder / "fonts/InterDisplay-Medium.otf"},
                 Typeface{assetFolder / "fonts/InterDisplay-Bold.otf"},
                 Typeface{assetFolder / "fonts/InterDisplay-Black.otf"}},
      glyphs_([this] { batch_.Flush(); }),
      sprites_(assetFolder / "sprites") {}

void CanvasPainter::Paint(const std::vector<CanvasItem>& items, const DrawSurface& surface) {
  batch_.Begin(surface);
  for (const CanvasItem& item : items) {
    if (CanBeSeen(item, surface.size)) {
      std::visit([&](const auto& look) { Paint(item, look); }, item.look);
    } else if (const auto* sprite = std::get_if<SpriteLook>(&item.look)) {
      // A sprite that is hidden now still tells the cache which size it would need if it came into
      // view.
      Prepare(item, *sprite);
    }
  }
  batch_.Flush();
}

void CanvasPainter::EndPicture() {
  sprites_.EndPicture();
  videoFrames_.Sweep();
}

void CanvasPainter::Paint(const CanvasItem& item, const BoxLook& box) {
  const bool hasBorder = box.borderWidth > 0 && box.border.a > 0;
  if (box.top.a > 0 || box.bottom.a > 0 || hasBorder) PaintRounded(item, box, 0);
}

void CanvasPainter::Paint(const CanvasItem& item, const VideoLook& video) {
  if (!video.frame) return;
  PaintRounded(item, {.radius = video.radius},
               videoFrames_.Of(video.frame, [](const Image& frame) { return Upload(frame); }));
}

// Passes the box to the batch as a quad with its measures in pixels. The quad is larger than the
// box by half the fade on each side, which leaves room for the outer half of the soft edge.
void CanvasPainter::PaintRounded(const CanvasItem& item, const BoxLook& box, GLuint texture) {
  if (item.size.x <= 0 || item.size.y <= 0) return;
  const Vec2 scale = PixelsPerUnit(item);
  const float unit = std::min(scale.x, scale.y);
  const Vec2 halfSize = item.size * scale / 2.0f;
  const bool isPlain = box.radius == 0 && box.softness == 0 && IsUpright(item);
  // A plain box ends on whole pixels, so that it meets its neighbour or the window's edge unseen.
  const float fade = isPlain && std::min(halfSize.x, halfSize.y) > 2
                         ? 0.01f
                         : std::max(2 * box.softness * unit, kSharpEdge);
  // The radius stops at half the shorter side: a box of 100 by 40 pixels with a radius of 30 gets
  // 20.
  const Vec3 edge{std::min({box.radius * unit, halfSize.x, halfSize.y}), box.borderWidth * unit,
                  fade};
  // The fade is in pixels but the area in canvas units: a fade of 1.3 at scale 2 gives a margin of
  // 0.325.
  const Vec2 margin = fade / 2 / scale;
  const Rect area{-margin, item.size + margin};

  // The uvs run from 0 to 1 over the item itself and so slightly past both in the margin.
  Corners corners = QuadOf(item, area, {area.min / item.size, area.max / item.size}, kWhite);
  for (std::size_t i = 0; i < corners.size(); ++i) {
    corners[i].colour = Mix(box.top, box.bottom, corners[i].uv.y) * item.tint;
    // Measured along the item's own axes before it is turned, so the distances to the edges stay
    // right at any angle.
    corners[i].fromCentre = CornerOf(area, i) * scale - halfSize;
    corners[i].halfSize = halfSize;
    corners[i].edge = edge;
    corners[i].border = box.borderWidth > 0 ? box.border * item.tint : kClear;
  }
  batch_.Add({texture, true, item.clip}, corners);
}

void CanvasPainter::Prepare(const CanvasItem& item, const SpriteLook& sprite) {
  if (sprite.name.empty()) return;
  const Vec2 drawing = sprites_.Drawing(sprite.name).Size();
  if (drawing.x == 0) return;
  const Vec2 size = Fitted(drawing, item.size, sprite.fit);
  // Fitted and rounded just as when the sprite is painted, so that both ask the cache for the same
  // size.
  sprites_.Prepare(sprite.name, glm::round(size * PixelsPerUnit(item)));
}

void CanvasPainter::Paint(const CanvasItem& item, const SpriteLook& sprite) {
  if (sprite.name.empty()) return;
  const Vec2 drawing = sprites_.Drawing(sprite.name).Size();
  // Leaves before a drawing or item without extent can lead to a division by zero below.
  if (drawing.x == 0 || item.size.x <= 0 || item.size.y <= 0) return;
  const Vec2 size = Fitted(drawing, item.size, sprite.fit);
  // The fitted drawing is centred and then cut to the item. If 200 by 100 covers a 100 by 100
  // item, it spans x from -50 to 150, 0 to 100 is shown, and u runs from 0.25 to 0.75.
  const Rect whole{(item.size - size) / 2.0f, (item.size + size) / 2.0f};
  const Rect shown = whole.Intersection({{}, item.size});
  const glm::ivec2 pixels{glm::round(size * PixelsPerUnit(item))};
  const SpriteCache::Raster& raster = sprites_.RasterOf(sprite.name, pixels);

  Corners corners =
      QuadOf(item, shown, {(shown.min - whole.min) / size, (shown.max - whole.min) / size}, kWhite);
  // With a raster of exactly the wanted size, whole-pixel corners keep it from being blurred by
  // the filter. A turned sprite or a raster of another size is filtered anyway and keeps its exact
  // place.
  if (raster.size == pixels && IsUpright(item)) {
    for (auto& corner : corners) corner.position = glm::round(corner.position);
  }
  batch_.Add({raster.texture, false, item.clip}, corners);
}

void CanvasPainter::Paint(const CanvasItem& item, const TextLook& text) {
  const TextStyle& style = text.style;
  Typeface& typeface = typefaces_.at(static_cast<std::size_t>(style.weight));
  const TextLayout layout = LayOut(text, item.size, [&typeface](char32_t letter, char32_t next) {
    return typeface.Advance(letter, next);
  });
  // The layout may choose a smaller size than the style asks for, and outline and shadow shrink
  // along: 30 instead of 40 turns an outline of 4 into 3.
  const float shrunk = layout.size / style.size;
  const float outline = style.outlineWidth * shrunk;
  if (style.shadowDrop != 0) {
    const float drop = style.shadowDrop * shrunk;
    PaintLayer(item, layout, typeface, {style.shadow, outline, drop});
    // An outline is hollow, which shows once it has dropped further than it is thick.
    if (outline > 0 && drop > 2 * outline) {
      PaintLayer(item, layout, typeface, {style.shadow, 0, drop});
    }
  }
  if (outline > 0) PaintLayer(item, layout, typeface, {style.outline, outline});
  // The face goes last, over shadow and outline, in the letters' own colours.
  PaintLayer(item, layout, typeface, {});
}

void CanvasPainter::PaintLayer(const CanvasItem& item, const TextLayout& layout, Typeface& typeface,
                               const TextLayer& layer) {
  const Vec2 scale = PixelsPerUnit(item);
  // Rasterises for the larger of the two scales. The atlas may round the size, so unitsPerTexel
  // converts from what it really uses: a layout size of 48 at 96 pixels gives 0.5, and an outline
  // of 3 units becomes 6 texels.
  const int pixels = GlyphAtlas::RasterSize(layout.size * std::max(scale.x, scale.y));
  const float unitsPerTexel = layout.size / static_cast<float>(pixels);
  const int outline =
      layer.outline > 0 ? std::max(1, static_cast<int>(std::lround(layer.outline / unitsPerTexel)))
                        : 0;
  for (const PlacedLetter& letter : layout.letters) {
    // Find may empty the atlas, so the glyph goes into the batch before the next letter is looked
    // up.
    const GlyphAtlas::Glyph glyph = glyphs_.Find(typeface, letter.letter, pixels, outline);
    if (glyph.area.IsEmpty()) continue;
    const Vec2 pen = letter.pen + Vec2{0, layer.drop};
    const Rect area{pen + glyph.area.min * unitsPerTexel, pen + glyph.area.max * unitsPerTexel};
    Corners corners = QuadOf(item, area, glyph.uv, layer.colour.value_or(letter.colour));
    if (IsUpright(item)) {
      // A baseline between two rows of pixels would blur every level stroke.
      const float baseline = ToWindow(item, pen).y;
      // Moves all four corners alike, by -0.4 for a baseline at 100.4, so the glyph keeps its
      // height.
      for (auto& corner : corners) corner.position.y += std::round(baseline) - baseline;
    }
    batch_.Add({glyphs_.Texture(), false, item.clip}, corners);
  }
}

}  // namespace platform
