/*
 * Measures and rasterises the letters of one font file, which is opened twice. One copy stays at a
 * fixed large size for advances, and the other changes size and outline as Rasterise asks, so
 * drawing does not disturb measuring. Advances are remembered for each pair of letters, while
 * bitmaps are made anew on each call.
 */
#include "platform/gl/typeface.h"

#include <SDL_ttf.h>

#include <glm/common.hpp>
#include <stdexcept>
#include <string>

#include "platform/sdl/surface.h"

namespace platform {
namespace {

using Font = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

constexpr int kMeasuringPixels = 1000;

struct FontLibrary {
  FontLibrary() { TTF_Init(); }
  ~FontLibrary() { TTF_Quit(); }
};

Font Open(const std::filesystem::path& file) {
  Font font{TTF_OpenFont(file.c_str(), kMeasuringPixels), TTF_CloseFont};
  if (!font) throw std::runtime_error("cannot use the font " + file.string());
  TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
  return font;
}

/// Between two bars, since the library measures ink and not the travel of the pen.
int FencedWidth(TTF_Font* font, std::initializer_list<char32_t> letters) {
  std::vector<Uint16> text{'|'};
  for (const char32_t letter : letters) {
    if (letter != 0) text.push_back(static_cast<Uint16>(letter));
  }
  text.insert(text.end(), {'|', 0});
  int width = 0;
  TTF_SizeUNICODE(font, text.data(), &width, nullptr);
  return width;
}

GlyphBitmap Trimmed(const SDL_Surface& surface, glm::ivec2 pen) {
  const auto alphaAt = [&surface](int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
    return static_cast<std::uint8_t>(reinterpret_cast<const Uint32*>(row)[x] >> 24);
  };
  // These start inside out, so a surface without ink ends with a size of 0 and the copying loops
  // do not run.
  glm::ivec2 first{surface.w, surface.h};
  glm::ivec2 last{-1, -1};
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      if (alphaAt(x, y) == 0) continue;
      first = glm::min(first, {x, y});
      last = glm::max(last, {x, y});
    }
  }
  GlyphBitmap bitmap{first - pen, glm::max(last - first + 1, 0)};
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) bitmap.coverage.push_back(alphaAt(x, y));
  }
  return bitmap;
}

}  // namespace

struct Typeface::Fonts {
  // First, so that the library starts before the fonts are opened and quits after they are closed.
  FontLibrary library;
  Font measuring;
  Font drawing;
  std::pair<int, int> pixelsAndOutline;
};

Typeface::Typeface(const std::filesystem::path& file)
    : fonts_(new Fonts{{}, Open(file), Open(file)}) {}

Typeface::~Typeface() = default;

float Typeface::Advance(char32_t letter, char32_t next) {
  const auto [entry, isNew] = advances_.try_emplace({letter, next});
  if (isNew) {
    TTF_Font* font = fonts_->measuring.get();
    // The fence and the next letter are in both widths and cancel out, which leaves the letter's
    // travel with its kerning. If the widths were 1300 and 700, the advance would be 600 / 1000 =
    // 0.6 em.
    const int pixels = FencedWidth(font, {letter, next}) - FencedWidth(font, {next});
    entry->second = static_cast<float>(pixels) / kMeasuringPixels;
  }
  return entry->second;
}

GlyphBitmap Typeface::Rasterise(char32_t letter, int pixels, int outline) {
  TTF_Font* font = fonts_->drawing.get();
  // The pair starts as zeros, so the first call with a real size sets the font up.
  if (fonts_->pixelsAndOutline != std::pair{pixels, outline}) {
    fonts_->pixelsAndOutline = {pixels, outline};
    TTF_SetFontOutline(font, 0);
    TTF_SetFontSize(font, pixels);
    TTF_SetFontOutline(font, outline);
  }
  const SdlSurface surface{TTF_RenderGlyph32_Blended(font, letter, {255, 255, 255, 255})};
  if (!surface) return {};
  // The library moves the pen in where a glyph would otherwise overhang the surface.
  int left = 0;
  int top = 0;
  TTF_GlyphMetrics32(font, letter, &left, nullptr, nullptr, &top, nullptr);
  // With an ascent of 40, a top of 38 and an outline of 2, the baseline is max(36, 34) = 36, and
  // the pen lies at row 38 once the outline is added.
  const int baseline = std::max(TTF_FontAscent(font) - 2 * outline, top - 2 * outline);
  return Trimmed(*surface, glm::ivec2{std::max(-left, 0), baseline} + outline);
}

}  // namespace platform
