// The rock bowling's data file loads as shipped, and a broken one is refused with its fault named.
#include <gtest/gtest.h>

#include <string>

#include "Levels/RockBowling/RockBowlingData.h"
#include "Platform/Log/Log.h"
#include "Tests/Levels/DataFaults.h"

using Vorn::Game::Levels::RockBowling::RockBowlingData;
using LevelTests::ExpectEachFaultLogged;
using LevelTests::Json;
using LevelTests::LoadShipped;

namespace {

TEST(RockBowlingDataTest, TheShippedFileLoads) {
  const auto data = LoadShipped<RockBowlingData>();
  ASSERT_TRUE(data);
  EXPECT_EQ(data->targets.size(), 3u);
  EXPECT_FLOAT_EQ(data->throwMax, 9.5f);
}

TEST(RockBowlingDataTest, ABrokenFileIsRefusedWithItsFaultNamed) {
  ExpectEachFaultLogged<RockBowlingData>({
      {"target.positions", [](Json& j) { j["target"]["positions"].push_back(Json::array({0, 1, 2})); }},
      {"target.mass", [](Json& j) { j["target"]["mass"] = 0; }},
      {"gutters[0].size[1]", [](Json& j) { j["gutters"][0]["size"] = Json::array({1, -1, 1}); }},
      {"target.mass", [](Json& j) { j["target"]["mass"] = true; }},  // a bool is no number
      {"rock.radius", [](Json& j) { j["rock"]["radius"] = "big"; }},
  });
}

}  // namespace
