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
      {"a sized word after a plain one", "سلام <size=40>عليكم</size>", kSalam + " <size=40>" + kAlaykum + "</size>"},
      {"a number keeps its digits in order", "سلام 12", "12 " + kSalam},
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
      {"a tag word appears once between runs", "שלום <color=red>עולם</color> טוב", "םולש <color=red>םלוע</color> בוט"},
      {"a sprite stays in front", "<sprite=3> שלום", "<sprite=3> םולש"},
      {"two lines stay in order", "אבג\nדה", "גבא <br> הד"},
      {"Latin text is left as it is", "OK", "OK"},
  };
  for (const FixCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(HebrewSupport::Fix(c.typed), c.shown);
  }
}

}  // namespace
