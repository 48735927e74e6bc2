#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Input/Pointer.h"
#include "Platform/Log/Log.h"
#include "Platform/Loop/Player.h"
#include "Platform/Path/SplinePath.h"
#include "Platform/Random/Random.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Runtime/Utils/ArrayUtils.h"
#include "Runtime/Utils/BubbleWrap.h"
#include "Runtime/Utils/MathUtils.h"
#include "Runtime/Utils/NumberUtils.h"
#include "Runtime/Utils/PathUtils.h"
#include "Runtime/Utils/StringUtils.h"
#include "Runtime/Utils/UIUtils.h"

using namespace Vorn::Utils;

namespace {

TEST(MathUtilsTest, RemapTable) {
  struct Case {
    float value, from1, from2, to1, to2;
    float expected;
  };
  for (const Case& c : std::vector<Case>{{0.5f, 0, 1, 10, 20, 15},
                                         {2, 0, 1, 10, 20, 30},
                                         {-1, 0, 1, 10, 20, 0},
                                         {5, 10, 0, 0, 1, 0.5f},
                                         {3, 2, 4, 1, -1, 0}}) {
    EXPECT_FLOAT_EQ(MathUtils::Remap(c.value, c.from1, c.from2, c.to1, c.to2), c.expected) << c.value;
    EXPECT_FLOAT_EQ(MathUtils::TrimValue(c.value, c.from1, c.from2, c.to1, c.to2), c.expected);
  }
  EXPECT_FLOAT_EQ(MathUtils::Remap(2, 0, 1, 10, 20, true), 20);
  EXPECT_FLOAT_EQ(MathUtils::Remap(-1, 0, 1, 10, 20, true), 10);
  EXPECT_FLOAT_EQ(MathUtils::Remap(2, 0, 1, 10, 20, false), 30);
  EXPECT_FLOAT_EQ(MathUtils::Remap(5, 0, 10), 0.5f);
  EXPECT_FALSE(std::isfinite(MathUtils::Remap(1, 2, 2, 0, 1))) << "equal limits are not caught";
  EXPECT_FLOAT_EQ(MathUtils::GetPercentage(15, 10, 20), 50);
  EXPECT_FLOAT_EQ(MathUtils::FakeDistance({1, 2, 3}, {4, 6, 3}), 25);
  EXPECT_FLOAT_EQ(MathUtils::DistanceWithoutY({0, 9, 0}, {3, -9, 4}), 5);
  EXPECT_FLOAT_EQ(MathUtils::FakeDistanceWithoutY(glm::vec3(1, 9, 2), glm::vec2(4, 6)), 25);
}

TEST(NumberUtilsTest, FormatWithSperatorGroupsInThreesWithDots) {
  const std::vector<std::pair<int, std::string>> cases = {
      {0, "0"},
      {999, "999"},
      {1000, "1.000"},
      {100000, "100.000"},
      {1234567, "1.234.567"},
      {-7, "-7"},
      {-999, "-999"},
      {-25000, "-25.000"},
      {INT_MAX, "2.147.483.647"},
      {INT_MIN, "-2.147.483.648"},
  };
  for (const auto& [number, text] : cases) EXPECT_EQ(NumberUtils::FormatWithSperator(number), text) << number;
  EXPECT_EQ(NumberUtils::FormatWithSperator(1000, " "), "1.000");
  EXPECT_EQ(NumberUtils::FormatWithSperator(1000, ","), "1.000") << "the separator argument is not used";
}

TEST(StringUtilsTest, DictToLogAndCasing) {
  EXPECT_EQ(StringUtils::DictToLog(std::vector<std::pair<std::string, std::string>>{}), "");
  EXPECT_EQ(StringUtils::DictToLog(std::map<std::string, int>{{"level_number", 3}}), "level_number: 3");
  EXPECT_EQ(StringUtils::DictToLog(std::vector<std::pair<std::string, std::optional<std::string>>>{
                {"result", "Success"}, {"reason", std::nullopt}, {"level", "4"}}),
            "result: Success, reason: , level: 4");
  nlohmann::ordered_json params = {{"level_number", 3}, {"is_no_ads", true}, {"campaign", nullptr}};
  EXPECT_EQ(StringUtils::DictToLog(params), "level_number: 3, is_no_ads: True, campaign: ");
  EXPECT_EQ(StringUtils::ToPascalCase("hello WORLD  again"), "Hello World  Again");
  EXPECT_EQ(StringUtils::ToUpperCase("abc 1x"), "ABC 1X");
}

TEST(ArrayUtilsTest, ShuffleIsAnEvenPermutationWithAFreshGeneratorPerCall) {
  std::vector<int> empty, one{5};
  ArrayUtils::ShuffleArray(empty);
  ArrayUtils::ShuffleArray(one);
  EXPECT_TRUE(empty.empty());
  EXPECT_EQ(one, std::vector<int>{5});

  Platform::Random::Seed(11);
  std::vector<int> first(20);
  for (int i = 0; i < 20; ++i) first[i] = i;
  std::vector<int> second = first;
  const int globalBefore = [] {
    Platform::Random::Seed(11);
    return Platform::Random::Range(0, 1000000);
  }();
  Platform::Random::Seed(11);
  ArrayUtils::ShuffleArray(first);
  ArrayUtils::ShuffleList(second);
  EXPECT_EQ(Platform::Random::Range(0, 1000000), globalBefore) << "the global generator is not used";
  EXPECT_NE(first, second) << "each call makes its own generator";
  for (auto* v : {&first, &second}) {
    std::vector<int> sorted = *v;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 20; ++i) ASSERT_EQ(sorted[i], i);
  }

  // Every order of three equally often (a biased swap loop gives some orders 4/27 and others 5/27).
  std::map<std::vector<int>, int> counts;
  for (int n = 0; n < 27000; ++n) {
    std::vector<int> v{0, 1, 2};
    ArrayUtils::ShuffleArray(v);
    ++counts[v];
  }
  EXPECT_EQ(counts.size(), 6u);
  for (const auto& [order, count] : counts) EXPECT_NEAR(count, 4500, 250);
}

TEST(ArrayUtilsTest, SmallHelpers) {
  EXPECT_EQ(ArrayUtils::Join(std::vector<int>{1, 2, 3}, ", "), "1, 2, 3");
  EXPECT_EQ(ArrayUtils::Join(std::vector<bool>{true}), "True");
  EXPECT_EQ(ArrayUtils::Join(std::vector<std::string>{}), "");
  EXPECT_EQ(ArrayUtils::FindAllIndexof(std::vector<int>{4, 1, 4, 4}, 4), (std::vector<int>{0, 2, 3}));
  EXPECT_TRUE(ArrayUtils::FindAllIndexof(std::vector<int>{1}, 9).empty());
  EXPECT_EQ(ArrayUtils::RemoveAtArray(std::vector<int>{1, 2, 3}, 1), (std::vector<int>{1, 3}));
  EXPECT_EQ(ArrayUtils::RemoveAtArray(std::vector<int>{1, 2, 3}, 3), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(ArrayUtils::RandomElement(std::vector<int>{8}), 8);
  try {
    ArrayUtils::RandomElement(std::vector<int>{});
    FAIL() << "an empty list has no element";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "Cannot select a random item from an empty list");
  }
}

TEST(BubbleWrapTest, AFailingActionIsLoggedAndTheCallerGoesOn) {
  Platform::Log::Capture capture;
  bool after = false;
  BubbleWrap::Execute([] { throw std::runtime_error("teardown broke"); });
  after = true;
  BubbleWrap::Execute([] {});
  EXPECT_TRUE(after);
  const auto lines = capture.Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].level, Platform::Log::Level::Error);
  EXPECT_EQ(lines[0].text, "DebugError [Vorn]  [BUBBLE] std::runtime_error: teardown broke");
}

class SceneUtilsTest : public ::testing::Test {
 protected:
  void SetUp() override { Platform::Player::Reset(); }
  void TearDown() override { Platform::Player::Reset(); }
};

TEST_F(SceneUtilsTest, IsOverUIFollowsThePointer) {
  auto* rect = Platform::UI::CreateElement("Button");
  rect->SetSizeDelta({200, 100});
  rect->SetScreenPosition({300, 300});
  rect->sceneObject()->AddComponent<Platform::UI::Image>();
  rect->sceneObject()->AddComponent<Platform::UI::Button>();
  Platform::Pointer::Press(Platform::UI::ScreenCenterOf(rect));
  Platform::Player::Step();
  EXPECT_TRUE(UIUtils::IsOverUI());
  Platform::Pointer::MoveTo({900, 900});
  Platform::Player::Step();
  EXPECT_FALSE(UIUtils::IsOverUI());
  Platform::Pointer::MoveTo({300, 300});
  Platform::Player::Step();
  rect->sceneObject()->SetActive(false);
  EXPECT_FALSE(UIUtils::IsOverUI());
}

TEST_F(SceneUtilsTest, PathPointsLoopPastTheEnd) {
  auto* object = Platform::SceneLoader::CreateSceneObject("Path");
  object->transform()->SetPosition({0, 1, 0});
  auto* path = object->AddComponent<Platform::SplinePath>();
  path->SetPoints({{0, 0, 0}, {10, 0, 0}, {10, 0, 5}});
  EXPECT_FLOAT_EQ(path->length(), 15);
  EXPECT_EQ(path->GetPointAtDistance(12), glm::vec3(10, 1, 2));
  EXPECT_EQ(path->GetPointAtDistance(19), glm::vec3(4, 1, 0));
  EXPECT_EQ(path->GetPointAtDistance(19, Platform::EndOfPath::Stop), glm::vec3(10, 1, 5));
  auto* marker = object->AddComponent<PathUtils>();
  EXPECT_FALSE(marker->MarkerPosition());
  marker->creator = path;
  marker->distance = 5;
  marker->drawOffset = {0, 2, 0};
  EXPECT_EQ(marker->MarkerPosition(), glm::vec3(5, 3, 0));
}

}  // namespace
