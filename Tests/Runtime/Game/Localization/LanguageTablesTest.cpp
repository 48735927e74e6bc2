// The 28 built-in language tables: each one is there, parses, holds exactly the game's text ids with
// its language's own texts, and loads through the real service.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Platform/Loop/Player.h"
#include "Platform/Storage/Resources.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Events/LocalizatorEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Game/Localization/LanguageTable.h"
#include "Runtime/Game/Localization/LocalizatorService.h"
#include "Runtime/Game/Localization/TextIds.h"

namespace {

using Vorn::Game::Localization::kLanguageCount;
using Vorn::Game::Localization::LanguageResourceName;
using Vorn::Game::Localization::LocalizatorService;
namespace TextIds = Vorn::Game::Localization::TextIds;

// Decodes UTF-8. The first byte gives the length, the mask keeps its payload bits, and every
// following byte adds six more. For example, D7 90 has length 2: D7 & 1F is 17, shifted by six
// bits it is 5C0, and with 10 from the second byte it is U+05D0. The input isn't validated; a
// character cut off at the end stops at the end of the text.
std::vector<char32_t> CodePoints(const std::string& utf8) {
  std::vector<char32_t> points;
  for (size_t i = 0; i < utf8.size();) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    const int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    char32_t point = length == 1 ? c : c & (0x7F >> length);
    for (int k = 1; k < length && i + k < utf8.size(); ++k) point = (point << 6) | (utf8[i + k] & 0x3F);
    points.push_back(point);
    i += length;
  }
  return points;
}

// An empty text counts as blank too, because all_of is true for an empty range.
bool Blank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t' || c == '\n'; });
}

// A missing table is recorded as a failure and comes back as an empty list, so callers go on and
// have to expect one.
std::vector<LocalizatorService::LocalizationData> Entries(int language) {
  const auto text = Platform::Resources::LoadText("Localization/" + LanguageResourceName(language));
  if (!text) {
    ADD_FAILURE() << "no table " << LanguageResourceName(language);
    return {};
  }
  return LocalizatorService::Parse(*text).localizationEntries;
}

TEST(LanguageTablesTest, EveryLanguageHasItsOwnTableOfTheSameIds) {
  const std::set<int> expectedIds(TextIds::kAll.begin(), TextIds::kAll.end());
  // The set drops duplicates, so a smaller size than the list means that an id occurs twice.
  // Without this check the comparison with the tables further down would hide it.
  ASSERT_EQ(expectedIds.size(), TextIds::kAll.size()) << "an id is listed twice";

  std::map<int, std::string> english;
  // Language 0 is English, the measure for finding tables that were copied and not translated.
  for (const auto& entry : Entries(0)) english[entry.id] = entry.value;

  std::set<std::string> names;
  for (int language = 0; language < kLanguageCount; ++language) {
    SCOPED_TRACE(LanguageResourceName(language));
    names.insert(LanguageResourceName(language));
    const auto entries = Entries(language);
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.front().id, TextIds::LanguageName) << "entry 0 is the first entry of a table";

    std::set<int> ids;
    int sameAsEnglish = 0;
    for (const auto& entry : entries) {
      // insert reports false for an id already in the set, which catches a duplicate that the
      // comparison of sets below can't see.
      EXPECT_TRUE(ids.insert(entry.id).second) << "id " << entry.id << " twice";
      EXPECT_FALSE(Blank(entry.value)) << "id " << entry.id << " is empty";
      sameAsEnglish += english[entry.id] == entry.value;
    }
    // Equal sets mean that no id is missing and none is extra.
    EXPECT_EQ(ids, expectedIds);
    if (language != 0) {
      // Words like "OK" may stay as they are; a table mostly in English is a copy, not a translation.
      EXPECT_LE(sameAsEnglish, 4) << sameAsEnglish << " texts are the English ones";
    }
  }
  // Two languages that share a resource name would leave fewer names than languages.
  EXPECT_EQ(names.size(), static_cast<size_t>(kLanguageCount));
  const auto files = Platform::Resources::List("Localization");
  EXPECT_EQ(std::set<std::string>(files.begin(), files.end()).size(), names.size()) << "a table no language loads";
}

// A language and the range of code points its texts are expected to use, both ends included.
struct ScriptCase {
  int language;
  char32_t first;
  char32_t last;
};

TEST(LanguageTablesTest, TablesOfOtherScriptsAreWrittenInThemAndRightToLeftOnesInTypingOrder) {
  const std::vector<ScriptCase> cases = {
      {5, 0xAC00, 0xD7A3},  {6, 0x3040, 0x9FFF}, {7, 0x0400, 0x04FF},  {14, 0x0621, 0x064A}, {19, 0x0400, 0x04FF},
      {20, 0x0E01, 0x0E5B}, {21, 0x0900, 0x097F}, {22, 0x0400, 0x04FF}, {26, 0x05D0, 0x05EA},
  };
  for (const ScriptCase& c : cases) {
    SCOPED_TRACE(LanguageResourceName(c.language));
    const auto entries = Entries(c.language);
    size_t inScript = 0;
    for (const auto& entry : entries) {
      const auto points = CodePoints(entry.value);
      // One code point in the range is enough for a text to count, so digits, signs and Latin
      // words may stand beside it. With the row for language 26, a text that holds U+05D0 counts.
      inScript += std::any_of(points.begin(), points.end(), [&](char32_t p) { return p >= c.first && p <= c.last; });
      // Stored already shaped would be shaped twice on display.
      EXPECT_FALSE(std::any_of(points.begin(), points.end(), [](char32_t p) { return p >= 0xFB50 && p <= 0xFEFC; }))
          << "id " << entry.id << " holds presentation forms";
    }
    // Up to two texts may lack the script: of 40, at least 38 must have it. The 2 is added on the
    // left because subtracting it from an unsigned size would wrap around for a very small table.
    EXPECT_GE(inScript + 2, entries.size()) << "only \"OK\" and the like may be in Latin letters";
  }
}

TEST(LanguageTablesTest, EveryTableLoadsThroughTheService) {
  Platform::Player::Reset();
  Vorn::Data::DataView::Clear();
  Vorn::Events::VornBus::ResetForTests();
  LocalizatorService::ResetTableForTests();
  {
    // The block ends the service's life before the bus and the loaded table are reset below.
    LocalizatorService service;
    service.Initialize(nullptr);
    Platform::Player::Step();
    for (int language = 0; language < kLanguageCount; ++language) {
      SCOPED_TRACE(LanguageResourceName(language));
      // Set before the publish, since the request itself doesn't say which language is wanted.
      Vorn::Data::DataView::Data().Language = language;
      std::vector<bool> answers;
      auto request = std::make_shared<Vorn::Events::LocalizatorEvents::OnLoad>();
      // The callback refers to a vector that lives for this round of the loop, so the answer has
      // to come within the step below.
      request->OnComplete = [&answers](bool ok) { answers.push_back(ok); };
      Vorn::Events::VornBus::Publish(request);
      Platform::Player::Step();
      // Compares the whole list, so no answer, a refusal or a second answer all fail.
      EXPECT_EQ(answers, std::vector<bool>{true});
      EXPECT_EQ(LocalizatorService::LoadedLanguage(), language);
      EXPECT_FALSE(LocalizatorService::Localize(TextIds::PurchaseFailed).empty());
    }
  }
  Vorn::Events::VornBus::ResetForTests();
  LocalizatorService::ResetTableForTests();
  Vorn::Data::DataView::Clear();
  Platform::Player::Reset();
}

}  // namespace
