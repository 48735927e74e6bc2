// The rock bowling's data file loads as shipped, and a broken one is refused with its fault named.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "Levels/RockBowling/RockBowlingData.h"
#include "Platform/Log/Log.h"
#include "Platform/Storage/Resources.h"

using Vorn::Game::Levels::RockBowling::RockBowlingData;
using Json = nlohmann::json;
namespace Log = Platform::Log;

namespace {

TEST(RockBowlingDataTest, TheShippedFileLoads) {
  Log::Capture log;
  const auto data = RockBowlingData::Load();
  ASSERT_TRUE(data);
  EXPECT_EQ(log.Count(Log::Level::Error), 0);
  EXPECT_EQ(data->targets.size(), 3u);
  EXPECT_FLOAT_EQ(data->throwMax, 9.5f);
}

TEST(RockBowlingDataTest, ABrokenFileIsRefusedWithItsFaultNamed) {
  const auto text = Platform::Resources::LoadText(RockBowlingData::kResource);
  ASSERT_TRUE(text);
  const Json shipped = Json::parse(*text);
  struct Case {
    const char* fault;
    std::function<void(Json&)> breakIt;
  };
  const Case cases[] = {
      {"target.positions", [](Json& j) { j["target"]["positions"].push_back(Json::array({0, 1, 2})); }},
      {"target.mass", [](Json& j) { j["target"]["mass"] = 0; }},
      {"gutters[0].size[1]", [](Json& j) { j["gutters"][0]["size"] = Json::array({1, -1, 1}); }},
      {"target.mass", [](Json& j) { j["target"]["mass"] = true; }},  // a bool is no number
      {"rock.radius", [](Json& j) { j["rock"]["radius"] = "big"; }},
  };
  for (const Case& c : cases) {
    Json broken = shipped;
    c.breakIt(broken);
    Log::Capture log;
    EXPECT_FALSE(RockBowlingData::Parse(broken.dump())) << c.fault;
    EXPECT_EQ(log.Count(Log::Level::Error, c.fault), 1) << c.fault;
  }
}

}  // namespace
