#include <gtest/gtest.h>

#include <map>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Runtime/Extensions/FieldInfoExtensions.h"
#include "Runtime/Extensions/FieldUtils.h"

using Vorn::Extensions::FieldInfoExtensions;
using Vorn::Extensions::FieldUtils;

namespace {

struct Settings {
  float AdsTime = 130.0f;
  std::string PrivacyPolicy = "https://example.org";
};

Settings& Current() {
  static Settings s;
  return s;
}

struct Marked : Vorn::Data::ICustomType {};

}  // namespace

template <>
struct Vorn::Extensions::FieldSource<Settings> {
  static const Settings& Get() { return Current(); }
};

namespace {

TEST(FieldAccessTest, FieldTypesAreClassified) {
  EXPECT_TRUE((FieldInfoExtensions::IsDictionary<std::map<std::string, bool>>()));
  EXPECT_TRUE((FieldInfoExtensions::IsDictionary<const std::unordered_map<int, std::vector<int>>>()));
  EXPECT_FALSE(FieldInfoExtensions::IsDictionary<std::vector<int>>());
  EXPECT_FALSE(FieldInfoExtensions::IsDictionary<int[3]>());
  EXPECT_TRUE(FieldInfoExtensions::IsCustomType<Marked>());
  EXPECT_FALSE(FieldInfoExtensions::IsCustomType<Settings>());
}

TEST(FieldAccessTest, AFieldIsReadWithItsNameValueAndType) {
  Current().AdsTime = 42.5f;
  const auto ads = FieldUtils::GetFieldName(VORN_FIELD(Settings, AdsTime));
  EXPECT_EQ(ads.fieldName, "AdsTime");
  EXPECT_EQ(ads.value, 42.5f);
  EXPECT_EQ(ads.fieldType, std::type_index(typeid(float)));

  Settings other;
  other.PrivacyPolicy = "p";
  const auto policy = FieldUtils::GetFieldName(VORN_FIELD(Settings, PrivacyPolicy), other);
  EXPECT_EQ(policy.fieldName, "PrivacyPolicy");
  EXPECT_EQ(policy.value, "p");
}

}  // namespace
