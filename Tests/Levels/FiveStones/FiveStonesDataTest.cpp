// The five-stones data file: the shipped one loads, broken ones are refused with an error line.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "Levels/FiveStones/FStoneGameLogic.h"
#include "Levels/FiveStones/FiveStonesData.h"
#include "Platform/Log/Log.h"
#include "Platform/Random/Random.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Scene.h"
#include "Tests/Levels/DataFaults.h"

namespace {

using LevelTests::ErrorLines;
using LevelTests::ExpectEachFaultLogged;
using LevelTests::Json;
using LevelTests::Set;
using Vorn::Game::Levels::FStone::FiveStonesData;
using Vorn::Game::Levels::FStone::FStoneGameLogic;
namespace Log = Platform::Log;

// The bounds here tie fields together rather than fix the shipped numbers, so the file can be
// tuned without touching the test. Each marble needs a spot of its own, and x is the left border,
// y the right one.
TEST(FiveStonesData, TheShippedFileLoads) {
  const auto data = FiveStonesData::Load();
  ASSERT_TRUE(data);
  EXPECT_GE(static_cast<int>(data->spots.size()), data->marbleCount);
  EXPECT_LT(data->xBorders.x, data->xBorders.y);
  const auto ease = data->ReleaseEase();
  ASSERT_TRUE(ease);
  EXPECT_FLOAT_EQ(ease(0), 0);
  EXPECT_FLOAT_EQ(ease(1), 1);
  // The ends alone would also pass for a straight line, which gives 0.15 at 0.15; this inner point
  // proves that the curve's own shape was read.
  EXPECT_NEAR(ease(0.15f), 0.3f, 1e-5f);
}

TEST(FiveStonesData, BrokenValuesAreRefused) {
  // Each pair holds the field that the error must name and an edit that breaks it. The last number
  // is 2^32 + 30, so a reader that narrowed it to 32 bits before the range check would see a legal
  // 30.
  ExpectEachFaultLogged<FiveStonesData>({
      {"marbles.spots", Set("/marbles/count", 7)},  // fewer spots than marbles
      {"marbles.count", Set("/marbles/count", 1)},
      {"xBorders", Set("/xBorders", Json::array({1.0, -1.0}))},
      {"marbles.ySpeed", Set("/marbles/ySpeed", 0.5)},  // a rising stone
      {"floor.layer", Set("/floor/layer", 40)},
      {"releaseEase", Set("/releaseEase", Json::array({{0, 0}, {0.5, 1}}))},  // not ending at 1
      {"timerCount", Set("/timerCount", 0)},
      {"marbles.spots[0]", Set("/marbles/spots/0", Json::array({1.0, 2.0}))},
      {"ui.startButton", Set("/ui/startButton", Json::array({540, 700, 0, 200}))},  // a start button nobody can press
      {"ui.startButton", Set("/ui/startButton", Json::array({540, 700, 600, 0}))},
      {"ui.tutorialButton", Set("/ui/tutorialButton/2", -10)},
      {"timerCount", Set("/timerCount", 4294967326LL)},  // would wrap to 30
  }, ErrorLines::OnlyOne);
  // This text is valid JSON with an array at its root, so it tests the shape of the whole document
  // instead of one field.
  Log::Capture log;
  EXPECT_FALSE(FiveStonesData::Parse("[1, 2]"));
  EXPECT_EQ(log.Count(Log::Level::Error), 1);
}

TEST(FiveStonesShuffle, KeepsEveryElementAndMovesThem) {
  Platform::Scene scene("ShuffleTest");
  FStoneGameLogic::TransformList list;
  for (int i = 0; i < 6; ++i) list.push_back(scene.CreateSceneObject("T" + std::to_string(i))->transform());
  const FStoneGameLogic::TransformList before = list;
  // A fixed seed makes the five shuffles the same on each run, so a failure can be repeated.
  Platform::Random::Seed(3);
  bool moved = false;
  // A fair shuffle of six may leave the order as it was, once in 720 times, so moved gathers over
  // the rounds and one unchanged round does not fail the test. The count runs after each round and
  // catches an element lost or doubled by a swap.
  for (int round = 0; round < 5; ++round) {
    FStoneGameLogic::Shuffle(list);
    moved = moved || !std::equal(list.begin(), list.end(), before.begin());
    for (const auto& t : before) EXPECT_EQ(std::count(list.begin(), list.end(), t), 1);
  }
  EXPECT_TRUE(moved);
}

}  // namespace
