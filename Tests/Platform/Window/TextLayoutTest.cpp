/*
 * Lays out marked-up text with a made-up font of simple proportions, so that every position can be
 * worked out by hand without a font file. Lay parses the markup and runs LayOutText, and Line
 * reads one row of the result back as a string. The last test checks DecodeUtf8 on its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Log/RichText.h"
#include "Platform/Window/TextLayout.h"

using namespace Platform;
using namespace Platform::WindowDetail;

namespace {

// A font whose every character is half its pixel size wide, with a baseline at four fifths of a line.
class EvenFont : public FontMeasures {
 public:
  // At 20 pixels a character is 10 wide, the baseline lies 16 down and a line is 20 high.
  int Advance(char32_t, int pixelSize) override { return pixelSize / 2; }
  int Ascent(int pixelSize) override { return pixelSize * 4 / 5; }
  int LineHeight(int pixelSize) override { return pixelSize; }
};

// A wrap of 0 means no width limit.
TextBlock Lay(const std::string& markup, int fontSize, int wrap, float pixelsPerUnit = 1, Color color = Color::black()) {
  EvenFont font;
  return LayOutText(Log::ParseRichText(markup), fontSize, pixelsPerUnit, color, wrap, font);
}

// Spaces leave no glyph, so "aaa bbb" reads back as "aaabbb". The cast to char limits this to
// ASCII text.
std::string Line(const TextBlock& block, int top) {
  std::string line;
  for (const PlacedGlyph& g : block.glyphs) {
    if (g.at.y == top) line.push_back(static_cast<char>(g.codepoint));
  }
  return line;
}

TEST(TextLayout, LinesBreakAtSpacesElseInsideAWordAndAreCentred) {
  struct Case {
    const char* text;
    int wrap;
    std::vector<std::string> lines;  // at 20 pixels: 10 a character, 20 a line
    int width;
  } cases[] = {
      {"aaa bbb ccc", 75, {"aaabbb", "ccc"}, 70},
      {"aaa bbb ccc", 0, {"aaabbbccc"}, 110},
      {"abcdefgh", 35, {"abc", "def", "gh"}, 30},
      {"aa    bb", 40, {"aa", "bb"}, 20},  // the spaces at a break take no room
      {"a\nb<br>c", 0, {"a", "b", "c"}, 10},
  };
  // With a wrap of 75, "aaa bbb" takes 70 and fits, while adding " ccc" would take 110.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const TextBlock block = Lay(c.text, 20, c.wrap);
    ASSERT_EQ(block.lines, static_cast<int>(c.lines.size()));
    EXPECT_EQ(block.size, glm::ivec2(c.width, 20 * block.lines));
    for (size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(Line(block, 20 * static_cast<int>(i)), c.lines[i]);
  }
  // The short last line sits in the middle of the block.
  const TextBlock block = Lay("aaa bbb ccc", 20, 75);
  // Glyph 6 is the first c. Its line is 30 wide in a block of 70, so it starts at (70 - 30) / 2 =
  // 20.
  EXPECT_EQ(block.glyphs[6].at, glm::ivec2(20, 20));
}

TEST(TextLayout, SizeTagsScaleWithTheWindowAndShareTheBaseline) {
  // Half scale makes the sizes 20 and 10, with baselines at 16 and 8, hence the drop of 16 - 8 =
  // 8.
  const TextBlock block = Lay("<size=40>A</size>b", 20, 0, 0.5f);
  ASSERT_EQ(block.glyphs.size(), 2u);
  EXPECT_EQ(block.glyphs[0].pixelSize, 20);
  EXPECT_EQ(block.glyphs[1].pixelSize, 10);
  // Baseline 16 pixels down: the big glyph's box starts at the top, the small one 8 lower.
  EXPECT_EQ(block.glyphs[0].at, glm::ivec2(0, 0));
  EXPECT_EQ(block.glyphs[1].at, glm::ivec2(10, 8));

  EXPECT_EQ(SmallestPixelSize("<size=40>A</size>b", 20, 0.5f), 10);
  EXPECT_EQ(SmallestPixelSize("<size=10>tiny</size> plain", 48, 0.4167f), 4) << "never below 4";
  EXPECT_EQ(SmallestPixelSize("plain", 48, 0.4167f), 20);
  EXPECT_EQ(SmallestPixelSize("", 48, 1), 0);
}

TEST(TextLayout, ASpriteTagIsAnIconInTheLineAndTagColoursKeepTheTextsAlpha) {
  const TextBlock clock = Lay("<sprite=12>29s", 20, 0);
  ASSERT_EQ(clock.icons.size(), 1u);
  EXPECT_EQ(clock.icons[0].sprite, 12);
  EXPECT_EQ(clock.icons[0].at.x, 0);
  // The icon also takes a place among the glyphs: one marker and three characters.
  ASSERT_EQ(clock.glyphs.size(), 4u);
  EXPECT_EQ(clock.glyphs[0].codepoint, kIconGlyph);
  EXPECT_EQ(clock.glyphs[1].codepoint, U'2');
  EXPECT_EQ(clock.glyphs[1].at.x, clock.icons[0].width);

  const TextBlock tinted = Lay("<color=#FF0000>r</color>t", 20, 0, 1, Color(0, 0, 0, 0.5f));
  EXPECT_EQ(tinted.glyphs[0].color, Color(1, 0, 0, 0.5f));
  EXPECT_EQ(tinted.glyphs[1].color, Color(0, 0, 0, 0.5f));
}

TEST(TextLayout, Utf8DecodesEveryLengthAndMarksBrokenBytes) {
  EXPECT_EQ(DecodeUtf8("a\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80"), (std::u32string{U'a', U'\u00e9', U'\u20ac', U'\U0001F600'}));
  // The literal is split because the hex escape would otherwise swallow the a. Each byte of the
  // cut-off sequence gets its own mark.
  EXPECT_EQ(DecodeUtf8("\xff" "a\xe2\x82"), (std::u32string{U'\uFFFD', U'a', U'\uFFFD', U'\uFFFD'}));
  EXPECT_EQ(DecodeUtf8("\xed\xa0\x80"), std::u32string(3, U'\uFFFD')) << "a lone surrogate, byte by byte";
}

}  // namespace
