// The ponpon level's data file: the shipped one loads with values that make the level playable, and a
// broken one is refused with the fault named (and then builds no level).
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "Levels/Ponpon/PonponData.h"
#include "Platform/Log/Log.h"
#include "Platform/Storage/Resources.h"

namespace {

using Vorn::Game::Levels::Ponpon::PonponData;
namespace Log = Platform::Log;

nlohmann::json Shipped() {
  const std::optional<std::string> text = Platform::Resources::LoadText(PonponData::kResource);
  if (!text) return {};
  return nlohmann::json::parse(*text);
}

TEST(PonponDataTest, TheShippedFileLoads) {
  Log::Capture log;
  const std::optional<PonponData> data = PonponData::Load();
  ASSERT_TRUE(data);
  EXPECT_EQ(log.Count(Log::Level::Error), 0);
  EXPECT_EQ(data->maxDuration, 30);
  EXPECT_EQ(data->movementType, Vorn::Game::Component::Drag::DragMovement::MovementType::XY);
  // The ball drops inside the leg's reach, so every drop can be caught.
  EXPECT_GE(data->ballStartPos.x, data->xRange[0]);
  EXPECT_LE(data->ballStartPos.x, data->xRange[1]);
  // The push against gravity slows the fall but never lifts the ball by itself.
  EXPECT_GT(data->reverseGravityForce, 0.0f);
  EXPECT_LT(data->reverseGravityForce, 9.81f);
}

TEST(PonponDataTest, BrokenFilesAreRefusedWithTheFaultNamed) {
  struct Case {
    const char* pointer;  // JSON pointer of the value to replace, empty to drop the whole text
    nlohmann::json value;
    const char* named;
  };
  const Case cases[] = {
      {"/ball", nullptr, "ball"},
      {"/player/xRange", {2.5, -2.5}, "player.xRange"},
      {"/player/yRange", {1}, "player.yRange"},
      {"/player/interpolationDivider", 0, "player.interpolationDivider"},
      {"/player/movementType", "XW", "player.movementType"},
      {"/ball/startPos", {0, 0.2, 0}, "ball.startPos"},
      {"/ball/radius", -1, "ball.radius"},
      {"/ball/maxVelocityY", "fast", "ball.maxVelocityY"},
      {"/countdown/maxDuration", 0, "countdown.maxDuration"},
      {"/countdown/maxDuration", 29.5, "countdown.maxDuration"},
      {"/ground/size", {20, 0, 4}, "ground.size[1]"},
      {"/ball/useGravity", 1, "ball.useGravity"},  // a number is no bool
      {"/countdown/maxDuration", 4294967326LL, "countdown.maxDuration"},  // would wrap to 30
  };
  const nlohmann::json shipped = Shipped();
  ASSERT_TRUE(shipped.is_object());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pointer);
    nlohmann::json broken = shipped;
    const nlohmann::json::json_pointer at(c.pointer);
    if (c.value.is_null()) {
      broken.at(at.parent_pointer()).erase(at.back());
    } else {
      broken[at] = c.value;
    }
    Log::Capture log;
    EXPECT_FALSE(PonponData::Parse(broken.dump()));
    EXPECT_EQ(log.Count(Log::Level::Error, c.named), 1);
  }
  Log::Capture log;
  EXPECT_FALSE(PonponData::Parse("{ not json"));
  EXPECT_EQ(log.Count(Log::Level::Error, PonponData::kResource), 1);
}

}  // namespace
