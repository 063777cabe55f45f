/*
 * Turns tagged text into coloured letters, each with its pen position. Read strips the tags and
 * measures the letters, Break cuts them into lines, and LayOut repeats the breaking at smaller
 * sizes until the text fits or may shrink no further, then places it. Advances and line widths are
 * in ems, so the letters are read once and only the room changes with the size.
 */
#include "platform/gl/text_layout.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <optional>
#include <string_view>

namespace platform {

using namespace engine;

namespace {

// In ems. Lines are centred on their capitals, which is where the eye puts their middle.
constexpr float kLinePitch = 1.2f;
constexpr float kCapitalHeight = 0.727f;
/// The display cut is drawn for headlines, and needs a little air at the sizes of a game.
constexpr float kTracking = 0.012f;

constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestShare = 0.2f;

constexpr std::array<std::pair<std::string_view, std::uint32_t>, 8> kNamedColours{{
    {"white", 0xFFFFFF},
    {"black", 0x000000},
    {"grey", 0x9AA3B5},
    {"red", 0xE5484D},
    {"orange", 0xFF8A1F},
    {"yellow", 0xFFC531},
    {"green", 0x2FBF71},
    {"blue", 0x1F6FEB},
}};

struct Letter {
  char32_t code;
  Colour colour;
  float advance = 0;
};

struct Line {
  std::size_t begin = 0;
  std::size_t end = 0;
  float width = 0;
};

// Takes a name from the table, or # with six or eight hex digits, in quotes or not. In #FF000080
// the last two digits are the alpha: 0x80 / 255, about 0.5.
std::optional<Colour> ParseColour(std::string_view name) {
  if (name.size() >= 2 && name.front() == '"') name = name.substr(1, name.size() - 2);
  for (const auto& [known, rgb] : kNamedColours) {
    if (name == known) return Colour::Hex(rgb);
  }
  const bool hasAlpha = name.size() == 9;
  if ((name.size() != 7 && !hasAlpha) || name.front() != '#') return std::nullopt;
  std::uint32_t digits = 0;
  const char* end = name.data() + name.size();
  if (std::from_chars(name.data() + 1, end, digits, 16).ptr != end) return std::nullopt;
  if (!hasAlpha) return Colour::Hex(digits);
  return Colour::Hex(digits >> 8).WithAlpha(static_cast<float>(digits & 0xFF) / 255);
}

// Decodes one letter of UTF-8; `text` must not be empty. The leading ones of the first byte give
// the length: 0xC3 has two, so 0xC3 0xA9 becomes 3 << 6 | 0x29 = 0xE9. The length is clamped to
// what is left, so a sequence cut short does not read past the end.
char32_t TakeLetter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  const int ones = std::countl_one(lead);
  const std::size_t length = std::clamp<std::size_t>(ones, 1, text.size());
  char32_t code = lead & (0x7F >> ones);
  for (const char byte : text.substr(1, length - 1)) code = code << 6 | (byte & 0x3F);
  text.remove_prefix(length);
  return code;
}

/// Takes a colour tag off the front of `text`. One that makes no sense stays, as plain text.
bool TakeTag(std::string_view& text, std::vector<Colour>& colours) {
  constexpr std::string_view kOpen = "<color=";
  const std::size_t end = text.find('>');
  if (text.starts_with("</color>")) {
    // The style's own colour stays at the bottom of the stack, so surplus closing tags leave a
    // current colour for Read.
    if (colours.size() > 1) colours.pop_back();
  } else if (text.starts_with(kOpen) && end != std::string_view::npos) {
    const auto colour = ParseColour(text.substr(kOpen.size(), end - kOpen.size()));
    if (!colour) return false;
    colours.push_back(colour->WithAlpha(colour->a * colours.front().a));
  } else {
    return false;
  }
  text.remove_prefix(end + 1);
  return true;
}

std::vector<Letter> Read(const TextLook& look, const AdvanceOf& advanceOf) {
  std::vector<Letter> letters;
  std::vector<Colour> colours{look.style.colour};
  for (std::string_view rest = look.text; !rest.empty();) {
    if (!TakeTag(rest, colours)) letters.push_back({TakeLetter(rest), colours.back()});
  }
  for (std::size_t i = 0; i < letters.size(); ++i) {
    if (letters[i].code == '\n') continue;
    const bool endsLine = i + 1 == letters.size() || letters[i + 1].code == '\n';
    letters[i].advance = endsLine ? advanceOf(letters[i].code, 0)
                                  : advanceOf(letters[i].code, letters[i + 1].code) + kTracking;
  }
  return letters;
}

// With room for 4 ems and advances of 1, "ab cd" overflows at d and goes back to the blank. The
// lines are then 0 to 2 and 3 to 5, with the blank in neither. A word with no blank before it on
// its line runs over instead. Empty text still gives one line, which Extent needs.
std::vector<Line> Break(const std::vector<Letter>& letters, std::optional<float> widest) {
  std::vector<Line> lines;
  Line line;
  std::optional<Line> upToBlank;
  while (line.end < letters.size()) {
    const Letter& letter = letters[line.end];
    if (letter.code == ' ') upToBlank = line;
    const bool overflows = widest && upToBlank && line.width + letter.advance > *widest;
    if (overflows || letter.code == '\n') {
      lines.push_back(overflows ? *upToBlank : line);
      line = {lines.back().end + 1, lines.back().end + 1};
      upToBlank.reset();
    } else {
      line.width += letter.advance;
      ++line.end;
    }
  }
  lines.push_back(line);
  return lines;
}

Vec2 Extent(const std::vector<Line>& lines) {
  return {std::ranges::max(lines, {}, &Line::width).width,
          1 + kLinePitch * static_cast<float>(lines.size() - 1)};
}

float ShareBefore(TextStyle::Align align) { return static_cast<float>(align) / 2; }

}  // namespace

TextLayout LayOut(const TextLook& look, Vec2 rectangle, const AdvanceOf& advanceOf) {
  const TextStyle& style = look.style;
  const std::vector<Letter> letters = Read(look, advanceOf);
  TextLayout layout{style.size};
  std::vector<Line> lines;
  for (;; layout.size *= kShrinkStep) {
    // Smaller type has more room in ems, so the lines are broken afresh at each size. A text that
    // never fits stops after 32 steps, at 0.95^32 or about 0.194 of its size, the first value not
    // above the smallest share.
    const Vec2 room = rectangle / layout.size;
    lines = Break(letters, style.wraps ? std::optional{room.x} : std::nullopt);
    const Vec2 extent = Extent(lines);
    const bool fits = extent.x <= room.x && extent.y <= room.y;
    if (fits || !style.shrinksToFit || layout.size <= style.size * kSmallestShare) break;
  }

  const float top = (rectangle.y - Extent(lines).y * layout.size) * ShareBefore(style.vertical);
  // The baseline lies 0.8635 em below the top of the first line, which leaves 0.1365 em both above
  // and below the capitals.
  Vec2 pen{0, top + (1 + kCapitalHeight) / 2 * layout.size};
  for (const Line& line : lines) {
    pen.x = (rectangle.x - line.width * layout.size) * ShareBefore(style.horizontal);
    for (std::size_t i = line.begin; i < line.end; ++i) {
      const Letter& letter = letters[i];
      if (letter.code != ' ') layout.letters.push_back({letter.code, letter.colour, pen});
      pen.x += letter.advance * layout.size;
    }
    pen.y += kLinePitch * layout.size;
  }
  return layout;
}

}  // namespace platform
