// Bad bridge data: the scene's data file and the tiles under the bridge are checked, never indexed past.
#include "GlassFixture.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Levels/Glass/GlassSceneData.h"
#include "Platform/Log/Log.h"
#include "Platform/Storage/Resources.h"
#include "Tests/Levels/DataFaults.h"

namespace GlassTest {
namespace {

using nlohmann::json;
using Platform::SceneObject;

// Checks the shipped numbers against each other, so that an edit of the file cannot make the
// bridge impossible to cross.
TEST(GlassSceneDataTest, ShippedFileReadsCleanAndCanBeWonInItsClock) {
  const auto loaded = LevelTests::LoadShipped<GlassSceneData>();
  ASSERT_TRUE(loaded);
  const GlassSceneData& data = *loaded;
  EXPECT_EQ(data.maxDuration, 15);
  ASSERT_FALSE(data.rows.empty());
  // A row with neither side set would stop every player there.
  for (const auto& row : data.rows) EXPECT_TRUE(row.leftGlass || row.rightGlass) << "every row can be crossed";
  // Reckons one second for each row: with a clock of 15, 14 rows pass and 15 do not.
  EXPECT_LT(static_cast<float>(data.rows.size()) * 1.0f, static_cast<float>(data.maxDuration));
}

TEST(GlassSceneDataTest, ABadValueIsOneErrorLineNamingItAndNoData) {
  // Builds the start of the expected error, such as "Levels/GlassBridge: maxDuration", so a case
  // must name the file as well as the field.
  const auto field = [](const char* name) { return std::string("Levels/GlassBridge: ") + name; };
  // Each edit works on the parsed file and breaks one value. Paths carry the index, as in
  // rows[2].rightGlass, so the line leads straight to the faulty entry. The large number is 2^32 +
  // 15, which narrowing to 32 bits would turn into the legal 15.
  LevelTests::ExpectEachFaultLogged<GlassSceneData>({
      {field("maxDuration"), [](json& j) { j["maxDuration"] = 0; }},     // the play would end before it began
      {field("maxDuration"), [](json& j) { j["maxDuration"] = -3; }},
      {field("maxDuration"), [](json& j) { j["maxDuration"] = 120; }},   // too long for two digits
      {field("maxDuration"), [](json& j) { j["maxDuration"] = "15"; }},
      {field("maxDuration"), [](json& j) { j["maxDuration"] = 4294967311LL; }},  // would wrap to 15
      {field("rows"), [](json& j) { j["rows"] = 3; }},
      {field("rows"), [](json& j) { j["rows"] = json::array(); }},
      {field("rows[2].rightGlass"), [](json& j) { j["rows"][2].erase("rightGlass"); }},
      {field("rows[1]"), [](json& j) { j["rows"][1] = true; }},
      {field("rows[0].leftGlass"), [](json& j) { j["rows"][0]["leftGlass"] = 1; }},  // a number is no bool
      {field("bridge.rowSpacing"), [](json& j) { j["bridge"]["rowSpacing"] = 0; }},
      {field("tileColors.glow[0]"), [](json& j) { j["tileColors"]["glow"] = {2, 0, 0, 1}; }},
      {field("fillColors"), [](json& j) { j["fillColors"].erase(2); }},
      {field("ui.leftButton"), [](json& j) { j["ui"]["leftButton"] = {100, 100, 0, 0}; }},
  }, LevelTests::ErrorLines::OnlyOne);
  Platform::Log::Capture log;
  // Text that does not parse has no field to name, so the message speaks of the JSON itself.
  EXPECT_FALSE(GlassSceneData::Parse("not json"));
  EXPECT_TRUE(log.Contains("not valid JSON"));
}

// A bridge built by hand with bad counts: an odd tile, too few data rows, or no data at all.
struct BadBridge {
  // Two tiles make a row, so an odd number leaves one over.
  int tiles;
  std::vector<std::vector<GlassLevelData>> levels;  // the view's data assets
  // The smaller of the whole tile rows and the data rows.
  int expectedRows;
  const char* error;
};

// The scene builder receives only the scene, so the case reaches it through this variable, which
// must be set before the scene is loaded.
BadBridge current;

void BuildBadBridge(Platform::Scene& scene) {
  auto* view = scene.CreateSceneObject("View")->AddComponent<GlassLevelView>();
  for (const auto& rows : current.levels) view->levels.push_back(GlassLevelDataSO{rows});
  auto* player = scene.CreateSceneObject("Player")->AddComponent<GlassPlayerController>();
  scene.CreateSceneObject("Model", player->transform());
  SceneObject* bridge = scene.CreateSceneObject("Bridge");
  // The tiles are children of the bridge object that also carries the controller, and their number
  // comes from the case instead of from the data rows.
  for (int i = 0; i < current.tiles; ++i) {
    SceneObject* tile = scene.CreateSceneObject("Tile " + std::to_string(i), bridge->transform());
    tile->AddComponent<Platform::MeshRenderer>();
    tile->AddComponent<GlassPlatform>();
  }
  auto* controller = bridge->AddComponent<GlassPlatformController>();
  controller->levelView = view;
  controller->playerController = player;
}

// The cases give 5 tiles and 3 data rows, so 2 rows; 6 tiles and 1 data row, so 1; and 4 tiles
// without data, so 0.
TEST_F(GlassLevelTest, BadBridgeCountsAreLoggedAndTheBridgeCutShort) {
  const GlassLevelData hold{true, false};
  const BadBridge cases[] = {
      {5, {{hold, hold, hold}}, 2, "not a whole number of rows"},
      {6, {{hold}}, 1, "the bridge is cut short"},
      {4, {}, 0, "no bridge data"},
  };
  for (const BadBridge& c : cases) {
    SCOPED_TRACE(c.error);
    SetUp();
    current = c;
    SceneLoader::Register("GlassBadBridge", BuildBadBridge);
    Platform::Log::Capture log;
    ASSERT_NE(SceneLoader::LoadScene("GlassBadBridge", Platform::LoadMode::Additive), nullptr);
    // The log and the row count are read after one frame, which gives the new scene's components a
    // chance to start.
    Player::Step();
    GlassPlatformController* controller = Bridge();
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(log.Contains(c.error));
    EXPECT_EQ(controller->RowCount(), c.expectedRows);
    // Jumping past the rows there are does nothing.
    for (int i = 0; i < c.expectedRows + 2; ++i) {
      // Two clicks more than there are rows: with 2 rows, four clicks must still end at row 2, and
      // with none the player stays at 0. Each jump is waited for, up to 2 s, so that the next
      // click is not made in mid-jump.
      controller->OnLeftJumpClicked();
      Player::RunUntil([] { return !Hero()->IsPlayerJumping(); }, 2.0);
    }
    EXPECT_EQ(controller->GetCurrentPlatformRowID(), c.expectedRows);
    TearDown();
  }
}

}  // namespace
}  // namespace GlassTest
