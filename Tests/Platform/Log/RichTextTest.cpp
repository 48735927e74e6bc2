/*
 * Pins down how rich text is turned into plain text, terminal escape codes and a list of styled
 * runs. The first two conversions are compared string against string, the third run by run against
 * values built with a small helper. Most checks sit in tables, so a new tag rule usually needs one
 * more row.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Platform/Log/RichText.h"

using namespace Platform::Log;

// Tags with a value that cannot be read, such as #GG0000FF or sprite=x, stay as text, yet the
// closing tag after the bad colour is still dropped. A lone < or > is ordinary text.
TEST(RichText, StripsTheGameTagsAndKeepsEverythingElse) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"<color=#FF0000FF>red</color> plain", "red plain"},
      {"<color=#00ff00>green</color>", "green"},
      {"<b>bold</b> <i>it</i> <size=20>big</size>", "bold it big"},
      {"a < b and c > d", "a < b and c > d"},
      {"<color=#GG0000FF>not a colour</color>", "<color=#GG0000FF>not a colour"},
      {"<color=#FF0000FF>unclosed", "unclosed"},
      {"<sprite=12>29s", "29s"},
      {"one <br> two", "one \n two"},
      {"<sprite=x>", "<sprite=x>"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(StripRichText(c.in), c.out) << c.in;
}

TEST(RichText, ColoursBecomeTerminalColoursThatNestAndReset) {
  // The hex pairs FF, 80, 00 come out as 255;128;0; alpha has no place in the escape code.
  EXPECT_EQ(RichTextToAnsi("<color=#FF8000FF>hot</color>!"), "\x1b[38;2;255;128;0mhot\x1b[0m!");
  // Closing the inner colour writes the outer one again instead of a reset; the reset comes when
  // the last open colour closes.
  EXPECT_EQ(RichTextToAnsi("<color=#FF0000FF>a<color=#0000FFFF>b</color>c</color>"),
            "\x1b[38;2;255;0;0ma\x1b[38;2;0;0;255mb\x1b[38;2;255;0;0mc\x1b[0m");
  // An unclosed colour is reset at the end of the line, so it never leaks into the next one.
  EXPECT_EQ(RichTextToAnsi("<color=#00FF00FF>go"), "\x1b[38;2;0;255;0mgo\x1b[0m");
  EXPECT_EQ(RichTextToAnsi("</color>stray"), "stray");
}

RichRun Styled(std::string text, std::optional<Platform::Color> color = {}, std::optional<int> size = {}, int sprite = -1,
            bool lineBreak = false) {
  RichRun run;
  run.text = std::move(text);
  run.color = color;
  run.size = size;
  run.sprite = sprite;
  run.lineBreak = lineBreak;
  return run;
}

TEST(RichText, RunsCarryTheInnermostOpenColourAndSizeSpritesAndBreaks) {
  // The last colour's alpha is 0x80, so 128 / 255; a rounded 0.5 would be a different number.
  const Platform::Color red(1, 0, 0, 1), half(0, 0, 1, 0x80 / 255.0f);
  const RichRun br = Styled("", {}, {}, -1, true);
  struct Case {
    const char* in;
    std::vector<RichRun> runs;
  } cases[] = {
      {"plain", {Styled("plain")}},
      {"<sprite=12>29s", {Styled("", {}, {}, 12), Styled("29s")}},
      {"a<color=red>b<color=#0000FF80>c</color>d</color>e", {Styled("a"), Styled("b", red), Styled("c", half), Styled("d", red), Styled("e")}},
      {"<size=40>big <b>bold</b></size>small", {Styled("big bold", {}, 40), Styled("small")}},
      {"<color=#f00><sprite=3></color>", {Styled("", red, {}, 3)}},
      {"one\ntwo<br>three", {Styled("one"), br, Styled("two"), br, Styled("three")}},
      {"</size></color>stray closers", {Styled("stray closers")}},
  };
  // Bold tags vanish without splitting a run, hence the single "big bold", while a sprite or line
  // break takes a run of its own with empty text.
  for (const auto& c : cases) {
    const auto runs = ParseRichText(c.in);
    // Must stop on a mismatch, because the loop indexes both lists by the same i.
    ASSERT_EQ(runs.size(), c.runs.size()) << c.in;
    for (size_t i = 0; i < runs.size(); ++i) {
      SCOPED_TRACE(std::string(c.in) + " run " + std::to_string(i));
      EXPECT_EQ(runs[i].text, c.runs[i].text);
      EXPECT_EQ(runs[i].color, c.runs[i].color);
      EXPECT_EQ(runs[i].size, c.runs[i].size);
      EXPECT_EQ(runs[i].sprite, c.runs[i].sprite);
      EXPECT_EQ(runs[i].lineBreak, c.runs[i].lineBreak);
    }
  }
}
