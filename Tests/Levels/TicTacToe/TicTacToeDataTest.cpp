// The tic-tac-toe data file: the shipped one is accepted, and faults are named instead of built from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Levels/TicTacToe/TicTacToeSceneData.h"
#include "Tests/Levels/DataFaults.h"

using namespace Vorn::Game::Levels::ZQ::XOX;

namespace {

TEST(TicTacToeDataTest, TheShippedFileHasNineDistinctCellsAndTwoHands) {
  std::string error;
  const auto data = ParseTicTacToeSceneData(LevelTests::ShippedJson(kTicTacToeDataPath).dump(), error);
  ASSERT_TRUE(data) << error;
  for (size_t i = 0; i < data->cells.size(); ++i) {
    for (size_t j = i + 1; j < data->cells.size(); ++j) EXPECT_NE(data->cells[i], data->cells[j]) << i << " " << j;
  }
  EXPECT_NE(data->playerHand.handID, data->enemyHand.handID);
}

TEST(TicTacToeDataTest, FaultsAreReportedWithWhereTheyAre) {
  LevelTests::ExpectEachFaultReported(kTicTacToeDataPath, {
      {"board.cells", [](nlohmann::json& j) { j["board"]["cells"].erase(8); }},  // eight cells
      {"handID", [](nlohmann::json& j) { j["enemyHand"]["handID"] = j["playerHand"]["handID"]; }},  // one hand id
      {"playerHand.clipSeconds", [](nlohmann::json& j) { j["playerHand"]["clipSeconds"] = 0; }},  // no clip length
      {"cameras.boardEuler", [](nlohmann::json& j) { j["cameras"]["boardEuler"] = {70, 0}; }},  // short vector
      {"ui", [](nlohmann::json& j) { j.erase("ui"); }},  // missing menu
  }, [](const std::string& text, std::string& error) { return ParseTicTacToeSceneData(text, error).has_value(); });
  std::string error;
  EXPECT_FALSE(ParseTicTacToeSceneData("{not json", error));
}

}  // namespace
