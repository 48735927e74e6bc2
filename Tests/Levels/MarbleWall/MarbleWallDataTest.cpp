// The marble wall's data file loads as shipped, and a broken one is refused with its fault named.
#include <gtest/gtest.h>

#include <string>

#include "Levels/MarbleWall/MarbleWallData.h"
#include "Platform/Log/Log.h"
#include "Tests/Levels/DataFaults.h"

using Vorn::Game::Levels::MarbleWall::MarbleWallData;
using LevelTests::ExpectEachFaultLogged;
using LevelTests::Json;
using LevelTests::LoadShipped;

namespace {

TEST(MarbleWallDataTest, TheShippedFileLoads) {
  const auto data = LoadShipped<MarbleWallData>();
  ASSERT_TRUE(data);
  EXPECT_FLOAT_EQ(data->maxZ, 21.93f);
}

TEST(MarbleWallDataTest, ABrokenFileIsRefusedWithItsFaultNamed) {
  ExpectEachFaultLogged<MarbleWallData>({
      {"enemyLineZ", [](Json& j) { j["enemyLineZ"] = 30; }},
      {"wall.size", [](Json& j) { j["wall"]["size"] = Json::array({1, 0, 1}); }},
      {"maxZ", [](Json& j) { j.erase("maxZ"); }},
  });
}

}  // namespace
