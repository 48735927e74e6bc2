// The ponpon level's data file: the shipped one loads with values that make the level playable, and a
// broken one is refused with the fault named (and then builds no level).
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "Levels/Ponpon/PonponData.h"
#include "Platform/Log/Log.h"
#include "Tests/Levels/DataFaults.h"

namespace {

using LevelTests::Drop;
using LevelTests::ExpectEachFaultLogged;
using LevelTests::Json;
using LevelTests::Set;
using Vorn::Game::Levels::Ponpon::PonponData;
namespace Log = Platform::Log;

TEST(PonponDataTest, TheShippedFileLoads) {
  const std::optional<PonponData> data = LevelTests::LoadShipped<PonponData>();
  ASSERT_TRUE(data);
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
  ExpectEachFaultLogged<PonponData>({
      {"ball", Drop("/ball")},
      {"player.xRange", Set("/player/xRange", Json::array({2.5, -2.5}))},
      {"player.yRange", Set("/player/yRange", Json::array({1}))},
      {"player.interpolationDivider", Set("/player/interpolationDivider", 0)},
      {"player.movementType", Set("/player/movementType", "XW")},
      {"ball.startPos", Set("/ball/startPos", Json::array({0, 0.2, 0}))},
      {"ball.radius", Set("/ball/radius", -1)},
      {"ball.maxVelocityY", Set("/ball/maxVelocityY", "fast")},
      {"countdown.maxDuration", Set("/countdown/maxDuration", 0)},
      {"countdown.maxDuration", Set("/countdown/maxDuration", 29.5)},
      {"ground.size[1]", Set("/ground/size", Json::array({20, 0, 4}))},
      {"ball.useGravity", Set("/ball/useGravity", 1)},  // a number is no bool
      {"countdown.maxDuration", Set("/countdown/maxDuration", 4294967326LL)},  // would wrap to 30
  });
  Log::Capture log;
  EXPECT_FALSE(PonponData::Parse("{ not json"));
  EXPECT_EQ(log.Count(Log::Level::Error, PonponData::kResource), 1);
}

}  // namespace
