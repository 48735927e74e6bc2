// Bad bridge data: the scene's data file and the tiles under the bridge are checked, never indexed past.
#include "GlassFixture.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Levels/Glass/GlassSceneData.h"
#include "Platform/Log/Log.h"
#include "Platform/Storage/Resources.h"

namespace GlassTest {
namespace {

using nlohmann::json;
using Platform::GameObject;

json ShippedData() {
  const auto text = Platform::Resources::LoadText(GlassSceneData::kResource);
  EXPECT_TRUE(text.has_value());
  return json::parse(text.value_or("{}"));
}

TEST(GlassSceneDataTest, ShippedFileReadsCleanAndCanBeWonInItsClock) {
  Platform::Log::Capture log;
  const GlassSceneData data = GlassSceneData::Load();
  EXPECT_EQ(log.Count(Platform::Log::Level::Error), 0);
  EXPECT_EQ(data.maxDuration, 15);
  ASSERT_FALSE(data.rows.empty());
  for (const auto& row : data.rows) EXPECT_TRUE(row.leftGlass || row.rightGlass) << "every row can be crossed";
  EXPECT_LT(static_cast<float>(data.rows.size()) * 1.0f, static_cast<float>(data.maxDuration));
}

TEST(GlassSceneDataTest, BadValuesAreLoggedAndTheirDefaultsKept) {
  struct Case {
    const char* name;
    std::function<void(json&)> spoil;
    std::function<bool(const GlassSceneData&)> kept;
  };
  const GlassSceneData defaults;
  const Case cases[] = {
      {"zero clock", [](json& j) { j["maxDuration"] = 0; }, [&](const GlassSceneData& d) { return d.maxDuration == defaults.maxDuration; }},
      {"negative clock", [](json& j) { j["maxDuration"] = -3; }, [&](const GlassSceneData& d) { return d.maxDuration == defaults.maxDuration; }},
      {"clock too long to show", [](json& j) { j["maxDuration"] = 120; }, [&](const GlassSceneData& d) { return d.maxDuration == defaults.maxDuration; }},
      {"clock not a number", [](json& j) { j["maxDuration"] = "15"; }, [&](const GlassSceneData& d) { return d.maxDuration == defaults.maxDuration; }},
      {"rows not a list", [](json& j) { j["rows"] = 3; }, [](const GlassSceneData& d) { return d.rows.empty(); }},
      {"no rows", [](json& j) { j["rows"] = json::array(); }, [](const GlassSceneData& d) { return d.rows.empty(); }},
      {"row without its right tile", [](json& j) { j["rows"][2].erase("rightGlass"); }, [](const GlassSceneData& d) { return d.rows.size() == 2; }},
      {"row not an object", [](json& j) { j["rows"][1] = true; }, [](const GlassSceneData& d) { return d.rows.size() == 1; }},
      {"rows on top of each other", [](json& j) { j["bridge"]["rowSpacing"] = 0; }, [&](const GlassSceneData& d) { return d.rowSpacing == defaults.rowSpacing; }},
      {"colour out of range", [](json& j) { j["tileColors"]["glow"] = {2, 0, 0, 1}; }, [&](const GlassSceneData& d) { return d.glowColor == defaults.glowColor; }},
      {"two ring colours", [](json& j) { j["fillColors"].erase(2); }, [&](const GlassSceneData& d) { return d.fillColors == defaults.fillColors; }},
      {"button without a size", [](json& j) { j["ui"]["leftButton"] = {100, 100, 0, 0}; }, [&](const GlassSceneData& d) { return d.leftButtonRect == defaults.leftButtonRect; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    json data = ShippedData();
    c.spoil(data);
    Platform::Log::Capture log;
    const GlassSceneData read = GlassSceneData::Parse(data.dump());
    EXPECT_EQ(log.Count(Platform::Log::Level::Error, "GlassBridge data"), 1);
    EXPECT_TRUE(c.kept(read));
  }
  Platform::Log::Capture log;
  const GlassSceneData none = GlassSceneData::Parse("not json");
  EXPECT_TRUE(log.Contains("not a JSON object"));
  EXPECT_TRUE(none.rows.empty());
}

// A bridge built by hand with bad counts: an odd tile, too few data rows, or no data at all.
struct BadBridge {
  int tiles;
  std::vector<std::vector<GlassLevelData>> levels;  // the view's data assets
  int expectedRows;
  const char* error;
};

BadBridge current;

void BuildBadBridge(Platform::Scene& scene) {
  auto* view = scene.CreateGameObject("View")->AddComponent<GlassLevelView>();
  for (const auto& rows : current.levels) view->levels.push_back(GlassLevelDataSO{rows});
  auto* player = scene.CreateGameObject("Player")->AddComponent<GlassPlayerController>();
  scene.CreateGameObject("Model", player->transform());
  GameObject* bridge = scene.CreateGameObject("Bridge");
  for (int i = 0; i < current.tiles; ++i) {
    GameObject* tile = scene.CreateGameObject("Tile " + std::to_string(i), bridge->transform());
    tile->AddComponent<Platform::MeshRenderer>();
    tile->AddComponent<GlassPlatform>();
  }
  auto* controller = bridge->AddComponent<GlassPlatformController>();
  controller->levelView = view;
  controller->playerController = player;
}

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
    SceneManager::Register("GlassBadBridge", BuildBadBridge);
    Platform::Log::Capture log;
    ASSERT_NE(SceneManager::LoadScene("GlassBadBridge", Platform::LoadSceneMode::Additive), nullptr);
    Player::Step();
    GlassPlatformController* controller = Bridge();
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(log.Contains(c.error));
    EXPECT_EQ(controller->RowCount(), c.expectedRows);
    // Jumping past the rows there are does nothing.
    for (int i = 0; i < c.expectedRows + 2; ++i) {
      controller->OnLeftJumpClicked();
      Player::RunUntil([] { return !Hero()->IsPlayerJumping(); }, 2.0);
    }
    EXPECT_EQ(controller->GetCurrentPlatformRowID(), c.expectedRows);
    TearDown();
  }
}

}  // namespace
}  // namespace GlassTest
