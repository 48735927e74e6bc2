#include <gtest/gtest.h>

#include "Platform/Log/RichText.h"

using namespace Platform::Log;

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
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(StripRichText(c.in), c.out) << c.in;
}

TEST(RichText, ColoursBecomeTerminalColoursThatNestAndReset) {
  EXPECT_EQ(RichTextToAnsi("<color=#FF8000FF>hot</color>!"), "\x1b[38;2;255;128;0mhot\x1b[0m!");
  EXPECT_EQ(RichTextToAnsi("<color=#FF0000FF>a<color=#0000FFFF>b</color>c</color>"),
            "\x1b[38;2;255;0;0ma\x1b[38;2;0;0;255mb\x1b[38;2;255;0;0mc\x1b[0m");
  // An unclosed colour is reset at the end of the line, so it never leaks into the next one.
  EXPECT_EQ(RichTextToAnsi("<color=#00FF00FF>go"), "\x1b[38;2;0;255;0mgo\x1b[0m");
  EXPECT_EQ(RichTextToAnsi("</color>stray"), "stray");
}
