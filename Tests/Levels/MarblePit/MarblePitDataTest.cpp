// The marble pit's data file loads as shipped, and a broken one is refused with its fault named.
#include <gtest/gtest.h>

#include <string>

#include "Levels/MarblePit/MarblePitData.h"
#include "Platform/Log/Log.h"
#include "Tests/Levels/DataFaults.h"

using Vorn::Game::Levels::MarblePit::MarblePitData;
using LevelTests::ExpectEachFaultLogged;
using LevelTests::Json;
namespace Log = Platform::Log;

namespace {

TEST(MarblePitDataTest, TheShippedFileLoads) {
  Log::Capture log;
  const auto data = MarblePitData::Load();
  ASSERT_TRUE(data);
  EXPECT_EQ(log.Count(Log::Level::Error), 0);
  EXPECT_EQ(data->restingMarbles.size(), 3u);
  EXPECT_FLOAT_EQ(data->throwMax, 10.1f);
}

TEST(MarblePitDataTest, ABrokenFileIsRefusedWithItsFaultNamed) {
  ExpectEachFaultLogged<MarblePitData>({
      {"opponent.restingMarbles", [](Json& j) { j["opponent"]["restingMarbles"].erase(0); }},
      {"pit.size", [](Json& j) { j["pit"]["size"] = Json::array({4, 0, 3}); }},
      {"camera.position", [](Json& j) { j["camera"]["position"] = Json::array({0, 1}); }},
      {"marbleRadius", [](Json& j) { j["marbleRadius"] = -1; }},
      {"throwMax", [](Json& j) { j.erase("throwMax"); }},
  });
}

}  // namespace
