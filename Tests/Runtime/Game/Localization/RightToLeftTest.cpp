// The Arabic and Hebrew display fixes: texts typed in logical order come out in the order a
// left-to-right renderer must draw them, with joined Arabic letter forms, spaces and rich-text tags
// where they were typed, and numbers left readable.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Runtime/Game/Localization/ArabicSupport.h"
#include "Runtime/Game/Localization/HebrewSupport.h"

namespace {

using Vorn::Game::Localization::ArabicSupport;
using Vorn::Game::Localization::HebrewSupport;

struct FixCase {
  const char* name;
  std::string typed;
  std::string shown;
};

// سلام: initial seen, final lam-alef ligature, isolated meem (alef never joins forward), drawn
// right to left. عليكم: initial ain, medial lam, yeh and kaf, final meem.
const std::string kSalam = "\uFEE1\uFEFC\uFEB3";
const std::string kAlaykum = "\uFEE2\uFEDC\uFEF4\uFEE0\uFECB";

TEST(ArabicSupportTest, ShapesAndOrdersEachRunKeepingTagsAndBreaksInPlace) {
  const std::vector<FixCase> cases = {
      {"one word", "سلام", kSalam},
      {"two words keep their space, the first drawn rightmost", "سلام عليكم", kAlaykum + " " + kSalam},
      {"two lines stay in order", "سلام\nعليكم", kSalam + " <br> " + kAlaykum},
      {"a single word inside a colour tag", "<color=#FFCC00>سلام</color>", "<color=#FFCC00>" + kSalam + "</color>"},
      {"a sized word after a plain one is drawn left of it", "سلام <size=40>عليكم</size>",
       "<size=40>" + kAlaykum + "</size> " + kSalam},
      {"a number keeps its digits in order", "سلام 12", "12 " + kSalam},
      {"letters join across a tag inside a word", "علي<color=red>كم</color>",
       "<color=red>\uFEE2\uFEDC</color>\uFEF4\uFEE0\uFECB"},
      {"empty text", "", ""},
  };
  for (const FixCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ArabicSupport::Fix(c.typed), c.shown);
  }
}

TEST(HebrewSupportTest, OrdersEachRunKeepingTagsSpacesAndNumbers) {
  const std::vector<FixCase> cases = {
      {"one word", "שלום", "םולש"},
      {"two words keep their space", "שלום עולם", "םלוע םולש"},
      {"a number is not turned around", "שלב 12", "12 בלש"},
      {"brackets still open towards the text", "(שלום)", "(םולש)"},
      {"a single word with tags keeps them whole", "<color=#FF0000>שלום</color>", "<color=#FF0000>םולש</color>"},
      {"the line reads right to left across a tag word", "שלום <color=red>עולם</color> טוב",
       "בוט <color=red>םלוע</color> םולש"},
      {"a sprite typed first is drawn rightmost", "<sprite=3> שלום", "םולש <sprite=3>"},
      {"a colour over two words stays one span", "<color=red>שלום עולם</color> טוב", "בוט <color=red>םלוע םולש</color>"},
      {"a Latin word keeps its letters and its tag", "שלום <color=red>OK</color>", "<color=red>OK</color> םולש"},
      {"a tag around part of a word", "של<color=red>ום</color>", "<color=red>םו</color>לש"},
      {"a colour left open goes on over the next line", "<color=red>אב\nגד", "<color=red>בא</color> <br> <color=red>דג</color>"},
      {"a typed line break tag splits the lines", "אב <br> גד", "בא <br> דג"},
      {"two lines stay in order", "אבג\nדה", "גבא <br> הד"},
      {"Latin text is left as it is", "OK", "OK"},
  };
  for (const FixCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(HebrewSupport::Fix(c.typed), c.shown);
  }
}

}  // namespace
