#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include <date/date.h>

#include "Runtime/Utils/ConvertUtils.h"

using Vorn::Utils::ConvertUtils;

namespace {

TEST(ConvertUtilsTest, FlagsAndNumbers) {
  EXPECT_TRUE(ConvertUtils::ToBool(std::string("TRUE")));
  EXPECT_TRUE(ConvertUtils::ToBool(1));
  EXPECT_FALSE(ConvertUtils::ToBool(2));
  EXPECT_FALSE(ConvertUtils::ToBool("yes"));
  EXPECT_FALSE(ConvertUtils::ToBool(1.0)) << "only ints and texts are read";
  EXPECT_EQ(ConvertUtils::ToInt(true), 1);
  EXPECT_EQ(ConvertUtils::ToInt(false), 0);
  EXPECT_EQ(ConvertUtils::ToInt(3.5), 0);
  EXPECT_EQ(ConvertUtils::ToInt(std::string(" -42 ")), -42);
  EXPECT_EQ(ConvertUtils::ToInt("+7"), 7);
  EXPECT_THROW(ConvertUtils::ToInt("12a"), std::invalid_argument);
  EXPECT_THROW(ConvertUtils::ToInt(""), std::invalid_argument);
  EXPECT_THROW(ConvertUtils::ToInt("99999999999"), std::out_of_range);
  EXPECT_DOUBLE_EQ(ConvertUtils::ConvertTimeToSecond(std::chrono::milliseconds(1500)), 1.5);
}

TEST(ConvertUtilsTest, JsonSequencesAreJoinedByBars) {
  EXPECT_EQ(ConvertUtils::ToJson<std::vector<int>>(std::vector<std::vector<int>>{{1, 2}, {3}}), "[1,2]|[3]");
  EXPECT_EQ(ConvertUtils::ToJson<int>(std::vector<int>{}), "");
  EXPECT_EQ(ConvertUtils::FromJson<std::vector<int>>("[4,5]"), (std::vector<int>{4, 5}));
  EXPECT_ANY_THROW(ConvertUtils::FromJson<std::vector<int>>("{"));
}

TEST(ConvertUtilsTest, DatesAreReadByUsRules) {
  using namespace std::chrono;
  const auto expected = date::sys_days{date::year{2024} / 3 / 5} + hours{14} + minutes{7};
  EXPECT_EQ(ConvertUtils::ToDateTime("03/05/2024 2:07 PM"), expected);
  EXPECT_EQ(ConvertUtils::ToDateTime("3/5/2024 14:07:00"), expected);
  EXPECT_EQ(ConvertUtils::ToDateTime("2024-03-05T14:07:00"), expected);
  EXPECT_EQ(ConvertUtils::ToDateTime("03/05/2024"), date::sys_days{date::year{2024} / 3 / 5});
  EXPECT_EQ(ConvertUtils::ToDateTime("03/05/2024 12:07 am"), date::sys_days{date::year{2024} / 3 / 5} + minutes{7});
  EXPECT_THROW(ConvertUtils::ToDateTime("03/05/2024 14:07 PM"), std::invalid_argument);
  EXPECT_THROW(ConvertUtils::ToDateTime("13/45/2024"), std::invalid_argument);
  EXPECT_THROW(ConvertUtils::ToDateTime("soon"), std::invalid_argument);
}

}  // namespace
