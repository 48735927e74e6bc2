// The tic-tac-toe data file: the shipped one is accepted, and faults are named instead of built from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Levels/TicTacToe/TicTacToeSceneData.h"
#include "Platform/Storage/Resources.h"

using namespace Vorn::Game::Levels::ZQ::XOX;

namespace {

nlohmann::json Shipped() {
  const auto text = Platform::Resources::LoadText(kTicTacToeDataPath);
  EXPECT_TRUE(text.has_value());
  return nlohmann::json::parse(text.value_or("{}"));
}

TEST(TicTacToeDataTest, TheShippedFileHasNineDistinctCellsAndTwoHands) {
  std::string error;
  const auto data = ParseTicTacToeSceneData(Shipped().dump(), error);
  ASSERT_TRUE(data) << error;
  for (size_t i = 0; i < data->cells.size(); ++i) {
    for (size_t j = i + 1; j < data->cells.size(); ++j) EXPECT_NE(data->cells[i], data->cells[j]) << i << " " << j;
  }
  EXPECT_NE(data->playerHand.handID, data->enemyHand.handID);
}

TEST(TicTacToeDataTest, FaultsAreReportedWithWhereTheyAre) {
  struct Case {
    const char* name;
    void (*change)(nlohmann::json&);
    const char* mentions;
  };
  const std::vector<Case> cases = {
      {"eight cells", [](nlohmann::json& j) { j["board"]["cells"].erase(8); }, "board.cells"},
      {"one hand id", [](nlohmann::json& j) { j["enemyHand"]["handID"] = j["playerHand"]["handID"]; }, "handID"},
      {"no clip length", [](nlohmann::json& j) { j["playerHand"]["clipSeconds"] = 0; }, "playerHand.clipSeconds"},
      {"short vector", [](nlohmann::json& j) { j["cameras"]["boardEuler"] = {70, 0}; }, "cameras.boardEuler"},
      {"missing menu", [](nlohmann::json& j) { j.erase("ui"); }, "ui"},
  };
  for (const Case& c : cases) {
    nlohmann::json j = Shipped();
    c.change(j);
    std::string error;
    EXPECT_FALSE(ParseTicTacToeSceneData(j.dump(), error)) << c.name;
    EXPECT_NE(error.find(c.mentions), std::string::npos) << c.name << ": " << error;
  }
  std::string error;
  EXPECT_FALSE(ParseTicTacToeSceneData("{not json", error));
}

}  // namespace
