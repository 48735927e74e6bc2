// The marble wall's data file loads as shipped, and a broken one is refused with its fault named.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "Levels/MarbleWall/MarbleWallData.h"
#include "Platform/Log/Log.h"
#include "Platform/Storage/Resources.h"

using Vorn::Game::Levels::MarbleWall::MarbleWallData;
using Json = nlohmann::json;
namespace Log = Platform::Log;

namespace {

TEST(MarbleWallDataTest, TheShippedFileLoads) {
  Log::Capture log;
  const auto data = MarbleWallData::Load();
  ASSERT_TRUE(data);
  EXPECT_EQ(log.Count(Log::Level::Error), 0);
  EXPECT_FLOAT_EQ(data->maxZ, 21.93f);
}

TEST(MarbleWallDataTest, ABrokenFileIsRefusedWithItsFaultNamed) {
  const auto text = Platform::Resources::LoadText(MarbleWallData::kResource);
  ASSERT_TRUE(text);
  const Json shipped = Json::parse(*text);
  struct Case {
    const char* fault;
    std::function<void(Json&)> breakIt;
  };
  const Case cases[] = {
      {"enemyLineZ", [](Json& j) { j["enemyLineZ"] = 30; }},
      {"wall.size", [](Json& j) { j["wall"]["size"] = Json::array({1, 0, 1}); }},
      {"maxZ", [](Json& j) { j.erase("maxZ"); }},
  };
  for (const Case& c : cases) {
    Json broken = shipped;
    c.breakIt(broken);
    Log::Capture log;
    EXPECT_FALSE(MarbleWallData::Parse(broken.dump())) << c.fault;
    EXPECT_EQ(log.Count(Log::Level::Error, c.fault), 1) << c.fault;
  }
}

}  // namespace
