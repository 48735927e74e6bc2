// The marble pit's data file loads as shipped, and a broken one is refused with its fault named.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "Levels/MarblePit/MarblePitData.h"
#include "Platform/Log/Log.h"
#include "Platform/Storage/Resources.h"

using Vorn::Game::Levels::MarblePit::MarblePitData;
using Json = nlohmann::json;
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
  const auto text = Platform::Resources::LoadText(MarblePitData::kResource);
  ASSERT_TRUE(text);
  const Json shipped = Json::parse(*text);
  struct Case {
    const char* fault;
    std::function<void(Json&)> breakIt;
  };
  const Case cases[] = {
      {"opponent.restingMarbles", [](Json& j) { j["opponent"]["restingMarbles"].erase(0); }},
      {"pit.size", [](Json& j) { j["pit"]["size"] = Json::array({4, 0, 3}); }},
      {"camera.position", [](Json& j) { j["camera"]["position"] = Json::array({0, 1}); }},
      {"marbleRadius", [](Json& j) { j["marbleRadius"] = -1; }},
      {"throwMax", [](Json& j) { j.erase("throwMax"); }},
  };
  for (const Case& c : cases) {
    Json broken = shipped;
    c.breakIt(broken);
    Log::Capture log;
    EXPECT_FALSE(MarblePitData::Parse(broken.dump())) << c.fault;
    EXPECT_EQ(log.Count(Log::Level::Error, c.fault), 1) << c.fault;
  }
}

}  // namespace
