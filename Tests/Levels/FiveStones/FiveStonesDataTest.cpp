// The five-stones data file: the shipped one loads, broken ones are refused with an error line.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "Levels/FiveStones/FStoneGameLogic.h"
#include "Levels/FiveStones/FiveStonesData.h"
#include "Platform/Log/Log.h"
#include "Platform/Random/Random.h"
#include "Platform/Scene/GameObject.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Storage/Resources.h"

namespace {

using Vorn::Game::Levels::FStone::FiveStonesData;
using Vorn::Game::Levels::FStone::FStoneGameLogic;
namespace Log = Platform::Log;

TEST(FiveStonesData, TheShippedFileLoads) {
  const auto data = FiveStonesData::Load();
  ASSERT_TRUE(data);
  EXPECT_GE(static_cast<int>(data->spots.size()), data->marbleCount);
  EXPECT_LT(data->xBorders.x, data->xBorders.y);
  const auto ease = data->ReleaseEase();
  ASSERT_TRUE(ease);
  EXPECT_FLOAT_EQ(ease(0), 0);
  EXPECT_FLOAT_EQ(ease(1), 1);
  EXPECT_NEAR(ease(0.15f), 0.3f, 1e-5f);
}

TEST(FiveStonesData, BrokenValuesAreRefused) {
  const std::string text = *Platform::Resources::LoadText(FiveStonesData::kResource);
  struct Case {
    const char* what;
    nlohmann::json::json_pointer path;
    nlohmann::json value;
  } cases[] = {
      {"fewer spots than marbles", nlohmann::json::json_pointer("/marbles/count"), 7},
      {"a single marble", nlohmann::json::json_pointer("/marbles/count"), 1},
      {"borders the wrong way", nlohmann::json::json_pointer("/xBorders"), {1.0, -1.0}},
      {"a rising stone", nlohmann::json::json_pointer("/marbles/ySpeed"), 0.5},
      {"a floor layer past 31", nlohmann::json::json_pointer("/floor/layer"), 40},
      {"an ease not ending at 1", nlohmann::json::json_pointer("/releaseEase"), {{0, 0}, {0.5, 1}}},
      {"no clock", nlohmann::json::json_pointer("/timerCount"), 0},
      {"a spot of two numbers", nlohmann::json::json_pointer("/marbles/spots/0"), {1.0, 2.0}},
  };
  for (const Case& c : cases) {
    nlohmann::json json = nlohmann::json::parse(text);
    json[c.path] = c.value;
    Log::Capture log;
    EXPECT_FALSE(FiveStonesData::Parse(json.dump())) << c.what;
    EXPECT_EQ(log.Count(Log::Level::Error), 1) << c.what;
  }
  Log::Capture log;
  EXPECT_FALSE(FiveStonesData::Parse("[1, 2]"));
  EXPECT_EQ(log.Count(Log::Level::Error), 1);
}

TEST(FiveStonesShuffle, KeepsEveryElementAndMovesThem) {
  Platform::Scene scene("ShuffleTest");
  FStoneGameLogic::TransformList list;
  for (int i = 0; i < 6; ++i) list.push_back(scene.CreateGameObject("T" + std::to_string(i))->transform());
  const FStoneGameLogic::TransformList before = list;
  Platform::Random::Seed(3);
  bool moved = false;
  for (int round = 0; round < 5; ++round) {
    FStoneGameLogic::Shuffle(list);
    moved = moved || !std::equal(list.begin(), list.end(), before.begin());
    for (const auto& t : before) EXPECT_EQ(std::count(list.begin(), list.end(), t), 1);
  }
  EXPECT_TRUE(moved);
}

}  // namespace
