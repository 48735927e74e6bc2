// The marble pit's data file loads as shipped, and a broken one is refused with its fault named.
#include <gtest/gtest.h>

#include <string>

#include "Levels/MarblePit/MarblePitData.h"
#include "Platform/Log/Log.h"
#include "Tests/Levels/DataFaults.h"

using Vorn::Game::Levels::MarblePit::MarblePitData;
using LevelTests::ExpectEachFaultLogged;
using LevelTests::Json;
using LevelTests::LoadShipped;

namespace {

TEST(MarblePitDataTest, TheShippedFileLoads) {
  const auto data = LoadShipped<MarblePitData>();
  // A fatal assert ends the test when loading fails, so the checks below never dereference an
  // empty result.
  ASSERT_TRUE(data);
  EXPECT_EQ(data->restingMarbles.size(), 3u);
  // 10.1 has no exact binary form, so the comparison tolerates a few units of float rounding.
  EXPECT_FLOAT_EQ(data->throwMax, 10.1f);
}

TEST(MarblePitDataTest, ABrokenFileIsRefusedWithItsFaultNamed) {
  // Each row pairs a setting's dotted path with one edit spoiling just that setting: a list entry
  // removed, a zero inside a size, a two-number position, a negative radius, a missing key.
  ExpectEachFaultLogged<MarblePitData>({
      {"opponent.restingMarbles", [](Json& j) { j["opponent"]["restingMarbles"].erase(0); }},
      {"pit.size", [](Json& j) { j["pit"]["size"] = Json::array({4, 0, 3}); }},
      {"camera.position", [](Json& j) { j["camera"]["position"] = Json::array({0, 1}); }},
      {"marbleRadius", [](Json& j) { j["marbleRadius"] = -1; }},
      {"throwMax", [](Json& j) { j.erase("throwMax"); }},
  });
}

}  // namespace
