#include <gtest/gtest.h>

#include "Platform/Loop/Player.h"
#include "Platform/Sdk/Native/Notifications.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/SDK/Rate/RateMe.h"

namespace {

struct RateCase {
  int currentLevel;
  int showLevel;
  int prompts;
};

class RateMeTable : public ::testing::TestWithParam<RateCase> {
 protected:
  void SetUp() override {
    Platform::Player::Reset();
    Vorn::Data::DataView::Clear();
  }
  void TearDown() override {
    Platform::Player::Reset();
    Vorn::Data::DataView::Clear();
  }
};

TEST_P(RateMeTable, PromptsOnceTheLevelIsReached) {
  const RateCase& c = GetParam();
  auto& data = Vorn::Data::DataView::Data();
  data.CurrentLevel = c.currentLevel;
  data.RateMeShowLevel = c.showLevel;
  Vorn::SDK::Rate::RateMe().Show();
  // The count is a total, so it depends on the reset in SetUp.
  EXPECT_EQ(Platform::Sdk::Native::Review::RequestCount(), c.prompts);
}

// The limit is inclusive: level 1 with show level 1 prompts, while level 2 with show level 3 does
// not.
INSTANTIATE_TEST_SUITE_P(Levels, RateMeTable,
                         ::testing::Values(RateCase{0, 1, 0}, RateCase{1, 1, 1}, RateCase{2, 3, 0},
                                           RateCase{5, 3, 1}));

TEST(RateMe, DefaultShowLevelIsNotReachedAtTheFirstLevel) {
  // A plain TEST has no fixture, so it resets the shared state itself before and after.
  Platform::Player::Reset();
  Vorn::Data::DataView::Clear();
  Vorn::SDK::Rate::RateMe().Show();
  EXPECT_EQ(Platform::Sdk::Native::Review::RequestCount(), 0);
  Vorn::Data::DataView::Data().CurrentLevel = 1;
  Vorn::SDK::Rate::RateMe().Show();
  EXPECT_EQ(Platform::Sdk::Native::Review::RequestCount(), 1);
  Platform::Player::Reset();
  Vorn::Data::DataView::Clear();
}

}  // namespace
