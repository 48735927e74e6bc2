// Rows of both league views at ranks, row counts and name lists the game does not reach on its own:
// every index into the names and the rows stays inside them.

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Platform/Loop/Player.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/Storage/FileSystem.h"
#include "Platform/UI/RectTransform.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Game/Component/Leaderboard/LeadItem.h"
#include "Runtime/Game/Component/Leaderboard/LeadManager.h"
#include "Runtime/Game/Component/Leaderboard/LeaderboardController.h"
#include "Runtime/Game/Component/Leaderboard/LeaderboardItem.h"
#include "Runtime/Game/Component/Leaderboard/Nicknames.h"

namespace {

using Platform::Player;
using Platform::SceneLoader;
using Vorn::Data::DataView;
using namespace Vorn::Game::Component::Leaderboard;

constexpr int kMax = std::numeric_limits<int>::max();

// Builds a row of either type: the background image sits on the row's own object, and the number
// and name texts are children wired into the item's fields. The wiring has to be done before a
// test calls Init, SetItem or PlaceYouInLBoard, because the results are read back through these
// same pointers. The parent may be null, as the single-row test passes it.
template <class Item>
Item* MakeRow(Platform::Scene& scene, Platform::UI::RectTransform* parent) {
  auto* rect = Platform::UI::CreateElement(scene, "Row", parent);
  auto* item = rect->sceneObject()->AddComponent<Item>();
  item->backImg = rect->sceneObject()->AddComponent<Platform::UI::Image>();
  auto* number = Platform::UI::CreateElement(scene, "Number", rect)->sceneObject()->AddComponent<Platform::UI::Text>();
  auto* name = Platform::UI::CreateElement(scene, "Name", rect)->sceneObject()->AddComponent<Platform::UI::Text>();
  // The two row types name their text fields differently, so the branch is chosen at compile time.
  // A plain if would not compile, since both halves would then have to fit both types.
  if constexpr (std::is_same_v<Item, LeadItem>) {
    item->lineNumTxt = number;
    item->nickTxt = name;
  } else {
    item->idLabel = number;
    item->nickLabel = name;
  }
  return item;
}

class LeagueRowsTest : public ::testing::Test {
 protected:
  // The player loop and DataView are static state shared by the whole test program. Clearing them
  // on both sides of a test keeps a rank set by one case from reaching the next.
  void SetUp() override {
    Player::Reset();
    DataView::Clear();
  }
  void TearDown() override {
    Player::Reset();
    DataView::Clear();
    // This file is on disk and can outlast the process, so it is removed separately from the
    // in-memory state.
    Platform::Storage::Delete(Platform::Storage::Combine(Platform::Storage::PersistentDataPath(), "LeadData.txt"));
  }
};

// One page of the league view. The rank counts from zero while the rows show numbers from one:
// rank 4 in five rows puts the player on row index 4, whose text is "5".
struct PlaceCase {
  // Becomes part of the GoogleTest name, so it must be unique within the suite and made of
  // letters, digits or underscores.
  const char* name;
  int rows;
  int rank;
  // Empty optional and empty string are separate cases: no asset at all, and an asset without any
  // names.
  std::optional<std::string> names;
  std::vector<long long> numbers;  // shown by the rows, in order
  int you;                         // the player's row, -1 for none
};

const std::string kFew = "ada,bex,cy";

class PlaceYouTest : public LeagueRowsTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(PlaceYouTest, NumbersTheRowsAndNamesThemFromTheListWithoutLeavingIt) {
  const PlaceCase& c = GetParam();
  // The scene callback fills rows and manager through references, so both are usable only after
  // LoadScene has run it.
  std::vector<Platform::Ref<LeadItem>> rows;
  LeadManager* manager = nullptr;
  SceneLoader::Register("Rows", [&](Platform::Scene& scene) {
    auto* page = Platform::UI::CreateElement(scene, "Page");
    for (int i = 0; i < c.rows; ++i) rows.emplace_back(MakeRow<LeadItem>(scene, page));
    manager = scene.CreateSceneObject("League")->AddComponent<LeadManager>();
    manager->SetEnabled(false);  // driven by hand
    manager->nicknames = c.names;
  });
  SceneLoader::LoadScene("Rows");
  ASSERT_NE(manager, nullptr);
  DataView::Data().LigSiram = c.rank;

  manager->PlaceYouInLBoard(rows, true);

  const auto names = c.names ? Nicknames::Split(*c.names) : std::vector<std::string>{};
  // The test accepts any name from the list instead of a fixed one. An index that ran past a short
  // list such as kFew would give a text outside this set.
  const std::set<std::string> allowed(names.begin(), names.end());
  // Stops the test on a mismatch, because the loop below uses the row index to read c.numbers.
  ASSERT_EQ(rows.size(), c.numbers.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    auto* row = rows[i].get();
    EXPECT_EQ(row->lineNumTxt->text(), std::to_string(c.numbers[i]));
    // Compared as int so that -1 matches no row, which also proves that no row is marked as the
    // player's.
    EXPECT_EQ(row->IsYou(), static_cast<int>(i) == c.you);
    if (row->IsYou()) {
      EXPECT_EQ(row->nickTxt->text(), "YOU");
    } else if (!allowed.empty()) {
      EXPECT_EQ(allowed.count(row->nickTxt->text()), 1U) << row->nickTxt->text();
    } else {
      // Without names a rival's text must be empty, yet its number is still checked above.
      EXPECT_EQ(row->nickTxt->text(), "");
    }
  }
}

// GoogleTest evaluates the value lists while registering the tests, before any SetUp runs, so the
// nickname asset has to be reachable by then. If this gave no names, the cases using it would fall
// into the empty-name branch and check much less.
std::optional<std::string> Asset() { return Nicknames::Load(); }

// Rank 7 in five rows shows 4 to 8 with the player last, while rank 456 shows 451 to 455 and
// leaves the player out. LargestRank keeps the second pattern: the first row is kMax - 5, the
// sixth is kMax, and the seventh, which would be kMax + 1 and overflow an int, stays at kMax.
INSTANTIATE_TEST_SUITE_P(
    Ranks, PlaceYouTest,
    ::testing::Values(
        PlaceCase{"PlayerFirst", 5, 0, Asset(), {1, 2, 3, 4, 5}, 0},
        PlaceCase{"PlayerOnTheLastRow", 5, 4, Asset(), {1, 2, 3, 4, 5}, 4},
        PlaceCase{"JustBelowTheRows", 5, 7, Asset(), {4, 5, 6, 7, 8}, 4},
        PlaceCase{"FarDown", 5, 456, Asset(), {451, 452, 453, 454, 455}, -1},
        PlaceCase{"FewerNamesThanRows", 5, 456, kFew, {451, 452, 453, 454, 455}, -1},
        PlaceCase{"FewerNamesThanRowsNearTheTop", 5, 6, kFew, {3, 4, 5, 6, 7}, 4},
        PlaceCase{"NoAsset", 5, 456, std::nullopt, {451, 452, 453, 454, 455}, -1},
        PlaceCase{"EmptyAsset", 5, 2, std::string(), {1, 2, 3, 4, 5}, 2},
        PlaceCase{"NoRows", 0, 456, Asset(), {}, -1},
        PlaceCase{"OneRowAtTheTop", 1, 0, Asset(), {1}, 0},
        PlaceCase{"OneRowBelow", 1, 1, Asset(), {-4}, -1},
        PlaceCase{"NegativeRankFromABadSave", 3, -3, Asset(), {1, 2, 3}, -1},
        PlaceCase{"LargestRank", 7, kMax, kFew, {kMax - 5, kMax - 4, kMax - 3, kMax - 2, kMax - 1, kMax, kMax}, -1}),
    [](const ::testing::TestParamInfo<PlaceCase>& p) { return std::string(p.param.name); });

TEST_F(LeagueRowsTest, RowsTakeTheSelectedLookBySpriteWhenTheyHaveOneElseByColour) {
  const glm::vec4 gold{1, 0.8f, 0.2f, 1}, grey{0.5f, 0.5f, 0.5f, 1};
  struct Case {
    std::string sprite;
    bool you;
    std::string expectedSprite;
    glm::vec4 expectedColor;
  };
  // With a sprite the tint is white, so the image keeps its own colours. With an empty sprite name
  // the gold or grey colour has to tell the player from a rival.
  const Case cases[] = {{"on", true, "on", glm::vec4(1)},
                        {"on", false, "off", glm::vec4(1)},
                        {"", true, "", gold},
                        {"", false, "", grey}};
  SceneLoader::Register("Look", [](Platform::Scene& scene) {
    MakeRow<LeadItem>(scene, Platform::UI::CreateElement(scene, "Page"));
    MakeRow<LeaderboardItem>(scene, Platform::UI::CreateElement(scene, "Board"));
  });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sprite + (c.you ? " you" : " rival"));
    // Loaded anew for each case and the rows looked up again, so a case does not start from the
    // look set by the one before.
    SceneLoader::LoadScene("Look");
    auto* row = SceneLoader::FindFirst<LeadItem>();
    row->selectedSprite = c.sprite;
    // Both sprites are present or both are empty, so a case tests either the sprite path or the
    // colour path.
    row->unselectedSprite = c.sprite.empty() ? "" : "off";
    row->selectedColor = gold;
    row->unselectedColor = grey;
    row->Init(7, "zed", c.you, false);
    EXPECT_EQ(row->backImg->sprite(), c.expectedSprite);
    EXPECT_EQ(row->backImg->color(), c.expectedColor);
    // Also called on rival rows, where the flag is already false and must stay so.
    row->CloseYou();
    EXPECT_FALSE(row->IsYou());

    // The scrolling board's rows all wear their own selected look.
    auto* item = SceneLoader::FindFirst<LeaderboardItem>();
    item->selectedSprite = c.sprite;
    item->selectedColor = gold;
    item->SetItem(3, "zed");
    EXPECT_EQ(item->backImg->sprite(), c.sprite);
    EXPECT_EQ(item->backImg->color(), c.sprite.empty() ? gold : glm::vec4(1));
    EXPECT_EQ(item->idLabel->text(), "3");
    EXPECT_EQ(item->nickLabel->text(), "zed");
  }
}

// All steps act on one row, so their order matters: each Init starts from the name the previous
// one left. The last argument forces a rename; without it a row that already has a real name keeps
// it.
TEST_F(LeagueRowsTest, ARowKeepsItsNameUnlessRenamedAndYouIsNotAName) {
  SceneLoader::Register("Row", [](Platform::Scene& scene) { MakeRow<LeadItem>(scene, nullptr); });
  SceneLoader::LoadScene("Row");
  auto* row = SceneLoader::FindFirst<LeadItem>();
  row->Init(3, "YOU", true, false);
  row->Init(3, "ann", false, false);  // "YOU" did not name it
  EXPECT_EQ(row->nickTxt->text(), "ann");
  // The name "bo" is refused but the number still moves from 3 to 4, so keeping a name must not
  // skip the rest of Init.
  row->Init(4, "bo", false, false);
  EXPECT_EQ(row->nickTxt->text(), "ann");
  EXPECT_EQ(row->lineNumTxt->text(), "4");
  row->Init(5, "cyd", false, true);
  EXPECT_EQ(row->nickTxt->text(), "cyd");
}

// One scrolling board. The stored rank is only a starting value, since the controller is expected
// to replace it with 456 whatever it was.
struct BoardCase {
  const char* name;
  int storedRank;
  int bots;
  std::optional<std::string> names;
  int shown;  // bot rows left visible
};

class ScrollingBoardTest : public LeagueRowsTest, public ::testing::WithParamInterface<BoardCase> {};

TEST_P(ScrollingBoardTest, ShowsThePlayerAt456WithTheRivalsAbove) {
  const BoardCase& c = GetParam();
  DataView::Data().LigSiram = c.storedRank;
  LeaderboardController* board = nullptr;
  std::vector<LeaderboardItem*> bots;
  SceneLoader::Register("Board", [&](Platform::Scene& scene) {
    auto* canvas = Platform::UI::CreateElement(scene, "Board");
    auto* player = MakeRow<LeaderboardItem>(scene, canvas);
    for (int i = 0; i < c.bots; ++i) bots.push_back(MakeRow<LeaderboardItem>(scene, canvas));
    board = scene.CreateSceneObject("Controller")->AddComponent<LeaderboardController>();
    board->playerItem = player;
    for (auto* bot : bots) board->botItems.emplace_back(bot);
    board->nicknames = c.names;
  });
  SceneLoader::LoadScene("Board");
  // The callback has filled in the player row, bots and names by now; the controller's Start reads
  // them in this step, so a field set later would come too late.
  Player::Step();  // Start

  EXPECT_EQ(DataView::Data().LigSiram, 456);
  EXPECT_TRUE(DataView::Data().LeaderboardDataIsSet);
  EXPECT_EQ(board->StartQueue(), 456);
  EXPECT_EQ(board->EndQueue(), 376);
  EXPECT_EQ(board->playerItem->idLabel->text(), "456");
  EXPECT_EQ(board->playerItem->nickLabel->text(), "YOU");
  const auto& names = board->SplittedNicknames();
  int shown = 0;
  for (size_t i = 0; i < bots.size(); ++i) {
    // Hidden bots are skipped but i still advances, so a visible bot is checked against its own
    // place in the list.
    if (!bots[i]->sceneObject()->activeSelf()) continue;
    ++shown;
    // The cast keeps the subtraction signed; with size_t, an index above 455 would wrap to a huge
    // number instead of going below zero.
    const long long number = 455 - static_cast<long long>(i);
    EXPECT_EQ(bots[i]->idLabel->text(), std::to_string(number));
    // The expected name comes from the same lookup, so this pins which number picks the name, not
    // how the lookup chooses it.
    EXPECT_EQ(bots[i]->nickLabel->text(), Nicknames::At(names, number));
  }
  EXPECT_EQ(shown, c.shown);
  // A missing or empty list still has to give 456 entries, all empty.
  if (!c.names || c.names->empty()) {
    EXPECT_EQ(names, std::vector<std::string>(456, ""));
  }
}

// Bot i shows 455 - i, so bot 454 is number 1 and bot 455 would be 0. That is why 460 bots leave
// 455 visible and the last five hidden.
INSTANTIATE_TEST_SUITE_P(
    Boards, ScrollingBoardTest,
    ::testing::Values(BoardCase{"FromTheAsset", 0, 6, Asset(), 6}, BoardCase{"StoredRankIsReplaced", 3, 6, Asset(), 6},
                      BoardCase{"MoreRowsThanRanks", 456, 460, Asset(), 455},
                      BoardCase{"FewNames", 456, 6, kFew, 6}, BoardCase{"NoAsset", 456, 6, std::nullopt, 6},
                      BoardCase{"EmptyAsset", 456, 6, std::string(), 6}),
    [](const ::testing::TestParamInfo<BoardCase>& p) { return std::string(p.param.name); });

// One step takes the first strip from -499 to -501, and it must read 500 after that same step,
// with the overshoot dropped and x unchanged. The second strip only moves from 100 to 98, so one
// strip's jump must not carry the others along.
TEST_F(LeagueRowsTest, ScrollingRectanglesGoBackToTheTopInTheFrameTheyReachTheThreshold) {
  std::vector<Platform::UI::RectTransform*> rects;
  SceneLoader::Register("Scroll", [&](Platform::Scene& scene) {
    auto* board = scene.CreateSceneObject("Controller")->AddComponent<LeaderboardController>();
    for (float y : {-499.0f, 100.0f}) {
      auto* rect = Platform::UI::CreateElement(scene, "Strip");
      rect->SetAnchoredPosition({30.0f, y});
      rects.push_back(rect);
      board->elements.emplace_back(rect);
    }
  });
  // Set before the load so that the first step already uses this frame length.
  Player::SetFrameDelta(0.02f);  // 2 units a frame at the default speed
  SceneLoader::LoadScene("Scroll");
  Player::Step();
  EXPECT_FLOAT_EQ(rects[0]->anchoredPosition().y, 500.0f);
  EXPECT_FLOAT_EQ(rects[0]->anchoredPosition().x, 30.0f);
  EXPECT_FLOAT_EQ(rects[1]->anchoredPosition().y, 98.0f);
}

}  // namespace
