/*
 * Checks that the scene data parser accepts the shipped file and refuses spoiled copies with an
 * error that says what is wrong. The faults form a parameter table, and each alters the shipped
 * JSON in one place before it goes through the parser alone. The last test goes through scene
 * registration and loading instead, with the resource root pointed at a temporary folder, a change
 * that must be undone before its checks.
 */
#include <unistd.h>
// The scene data is checked when it is read: a faulty file is reported, never indexed past.

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "Platform/Log/Log.h"
#include "Platform/Storage/Resources.h"
#include "Tests/Levels/DataFaults.h"
#include "Tests/Levels/RedGreen/RedGreenFixture.h"

namespace RedGreenTests {
namespace {

using nlohmann::json;

TEST(RedGreenData, ShippedFileHoldsEightRunnersWithIdsOneToEight) {
  std::string error;
  const auto data = ParseRedGreenSceneData(LevelTests::ShippedJson(kRedGreenDataPath).dump(), error);
  ASSERT_TRUE(data.has_value()) << error;
  ASSERT_EQ(data->ais.size(), 8u);
  for (size_t i = 0; i < data->ais.size(); ++i) EXPECT_EQ(data->ais[i].id, static_cast<int>(i) + 1);
  EXPECT_FALSE(data->shootList.empty());
}

struct Fault {
  const char* name;
  std::function<void(json&)> spoil;
  const char* message;
};

// GoogleTest finds this by argument-dependent lookup, so it must share Fault's namespace; without
// it a failing case would be printed as raw bytes.
void PrintTo(const Fault& f, std::ostream* out) { *out << f.name; }

class RedGreenDataFault : public ::testing::TestWithParam<Fault> {};

TEST_P(RedGreenDataFault, IsReportedWithWhatIsWrong) {
  LevelTests::ExpectFaultReported(LevelTests::ShippedJson(kRedGreenDataPath), {GetParam().message, GetParam().spoil},
                                  [](const std::string& text, std::string& error) {
                                    return ParseRedGreenSceneData(text, error).has_value();
                                  });
}

// Erasing index 7 leaves seven runners, one too few. 4294967297 is 2^32 + 1 and would turn into
// the valid id 1 if cut to 32 bits. The last lambda puts the fault's name into the test's name, so
// names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Faults, RedGreenDataFault,
    ::testing::Values(
        Fault{"SevenRunners", [](json& j) { j["ais"].erase(7); }, "ais must hold from 8"},
        Fault{"RepeatedId", [](json& j) { j["ais"][7]["id"] = 3; }, "each once"},
        Fault{"PlayerIdAmongComputers", [](json& j) { j["ais"][0]["id"] = 0; }, "each once"},
        Fault{"EmptyShootList", [](json& j) { j["shootList"] = json::array(); }, "shootList must hold from 1"},
        Fault{"ShootIdNotANumber", [](json& j) { j["shootList"][0][0] = "two"; }, "shootList[0][0]"},
        Fault{"ShortOffset", [](json& j) { j["aiPosByPlayerBased"][1] = {1, 0}; }, "aiPosByPlayerBased[1] must be a list of 3"},
        Fault{"StandingPlayer", [](json& j) { j["player"]["moveSpeed"] = 0; }, "player.moveSpeed must lie from"},
        Fault{"NoDoll", [](json& j) { j.erase("doll"); }, "doll is missing"},
        Fault{"ColourOutOfRange", [](json& j) { j["aiColor"][0] = 2; }, "aiColor[0] must lie from 0 to 1"},
        Fault{"IdBeyondAnInt", [](json& j) { j["ais"][0]["id"] = 4294967297LL; }, "ais[0].id must lie"},
        Fault{"BoolForASpeed", [](json& j) { j["ais"][2]["moveSpeed"] = true; }, "ais[2].moveSpeed must be a number"}),
    [](const ::testing::TestParamInfo<Fault>& p) { return std::string(p.param.name); });

TEST(RedGreenData, TextThatIsNotJsonIsReported) {
  std::string error;
  EXPECT_FALSE(ParseRedGreenSceneData("{ \"ais\": [", error).has_value());
  EXPECT_EQ(error, std::string(kRedGreenDataPath) + ": the file is not valid JSON");
}

// The registered scene, given a faulty data file, logs it and builds no level.
TEST_F(RedGreenTest, FaultyDataFileBuildsNoLevelAndSaysWhy) {
  const std::string oldRoot = Platform::Resources::Root();
  // The process id keeps test processes running side by side out of each other's folder.
  const auto folder = std::filesystem::temp_directory_path() / ("redgreen_data_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder / "Levels");
  json root = LevelTests::ShippedJson(kRedGreenDataPath);
  root["ais"].erase(7);
  // The unnamed stream is closed at the end of this statement, so the file is complete before the
  // scene reads it.
  std::ofstream(folder / "Levels" / "RedGreenLight.json") << root.dump();
  Platform::Resources::SetRoot(folder.string());

  Platform::Log::Capture log;
  Vorn::Game::Levels::RedGreenLight::RegisterRedGreenScene();
  Platform::Scene* scene = Platform::SceneLoader::LoadScene(kRedGreenSceneName, Platform::LoadMode::Additive);
  Platform::Pointer::Tap({540, 800});
  Platform::Player::RunFor(2);
  // Root and folder are put back before the checks, because a failing ASSERT_NE returns at once
  // and would leave later tests with the spoiled file.
  Platform::Resources::SetRoot(oldRoot);
  std::filesystem::remove_all(folder);

  ASSERT_NE(scene, nullptr);
  // The scene itself is still created; refused data shows as a scene without objects.
  EXPECT_TRUE(scene->Objects().empty());
  EXPECT_EQ(log.Count(Platform::Log::Level::Error, "ais must hold from 8"), 1);
  EXPECT_TRUE(Lights().empty());
}

}  // namespace
}  // namespace RedGreenTests
