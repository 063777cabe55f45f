/*
 * Checks line breaking, colour tags and shrinking of laid-out text without a font. Set gives each
 * letter an advance of half the text size, so widths can be worked out by hand, and Lines turns a
 * layout into a string with bars between lines.
 */
#include "platform/gl/text_layout.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using namespace engine;

TextLayout Set(const std::string& text, Vec2 rectangle, TextStyle style = {.size = 10}) {
  return LayOut({text, style}, rectangle, [](char32_t, char32_t) { return 0.5f; });
}

/// The letters, with a bar where a new line begins.
std::u32string Lines(const TextLayout& layout) {
  std::u32string lines;
  for (std::size_t i = 0; i < layout.letters.size(); ++i) {
    if (i > 0 && layout.letters[i].pen.y != layout.letters[i - 1].pen.y) lines += U'|';
    lines += layout.letters[i].letter;
  }
  return lines;
}

TEST(TextLayoutTest, BreaksLinesAndTakesOutOnlyRealTags) {
  // At size 10 a letter takes 5, so "one two" needs 35 of 48 but "one two three" needs 65 and
  // breaks. A word too long for a line stays whole. Spaces yield no letters, and malformed or
  // unfinished tags stay as text.
  const std::pair<std::string, std::u32string> cases[] = {
      {"one two three four", U"onetwo|three|four"},
      {"a\nb", U"a|b"},
      {"unbreakableword it", U"unbreakableword|it"},
      {"<color=red>∞</color> é", U"∞é"},
      {"<color=x>", U"<color=x>"},
      {"a<color=", U"a<color="},
      {"", U""},
  };
  for (const auto& [text, lines] : cases) {
    EXPECT_EQ(Lines(Set(text, {48, 100}, {.size = 10, .wraps = true, .shrinksToFit = false})),
              lines)
        << text;
  }
}

TEST(TextLayoutTest, ColourTagsNest) {
  const auto letters =
      Set("a<color=#FF0000>b<color=#0000FF00>c</color>d</color>e", {99, 20}).letters;
  const Colour red{1, 0, 0, 1};
  const std::vector expected{kWhite, red, Colour{0, 0, 1, 0}, red, kWhite};
  ASSERT_EQ(letters.size(), expected.size());
  for (std::size_t i = 0; i < letters.size(); ++i) EXPECT_EQ(letters[i].colour, expected[i]) << i;
}

TEST(TextLayoutTest, ShrinksOnlyAsFarAsItMustAndKeepsItsAlignment) {
  EXPECT_EQ(Set("fits", {40, 12}).size, 10);

  const TextLayout layout =
      Set("far too long", {40, 12}, {.size = 10, .horizontal = TextStyle::Align::End});
  // Twelve characters fit 40 at a size of about 6.7. The last letter's right edge must touch the
  // rectangle's end, and a first letter near 0 shows that the text shrank no more than needed.
  EXPECT_NEAR(layout.letters.back().pen.x + layout.size / 2, 40, 1e-3);
  EXPECT_GE(layout.letters.front().pen.x, 0);
  EXPECT_LT(layout.letters.front().pen.x, 3);
}

}  // namespace
}  // namespace platform
