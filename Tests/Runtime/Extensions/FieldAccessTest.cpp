/*
 * Checks how field types are classified and how a struct field is read together with its name and
 * type. The one-argument read finds its object through FieldSource, specialised here for a test
 * struct, while the two-argument read uses the object passed in. The last test reads the game's
 * own data model the same way and then finds the same values in the defaults table of
 * FirebaseView.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Runtime/Data/DataView.h"
#include "Runtime/Extensions/FieldInfoExtensions.h"
#include "Runtime/Extensions/FieldUtils.h"
#include "Runtime/SDK/Firebase/FirebaseView.h"

using Vorn::Extensions::FieldInfoExtensions;
using Vorn::Extensions::FieldUtils;

namespace {

struct Settings {
  float AdsTime = 130.0f;
  std::string PrivacyPolicy = "https://example.org";
};

// The single instance behind both the specialisation below and the tests that write to it. Changes
// to it last until the process ends.
Settings& Current() {
  static Settings s;
  return s;
}

struct Marked : Vorn::Data::ICustomType {};

}  // namespace

// A template of another namespace cannot be specialised inside the unnamed one, so that is closed
// here and reopened below. The specialisation must also come before the first read that needs it.
template <>
struct Vorn::Extensions::FieldSource<Settings> {
  static const Settings& Get() { return Current(); }
};

namespace {

TEST(FieldAccessTest, FieldTypesAreClassified) {
  EXPECT_TRUE((FieldInfoExtensions::IsDictionary<std::map<std::string, bool>>()));
  // Const does not matter, and an unordered map counts as a dictionary too.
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
  // Current() still holds the default text, so getting "p" shows that the passed object was read.
  const auto policy = FieldUtils::GetFieldName(VORN_FIELD(Settings, PrivacyPolicy), other);
  EXPECT_EQ(policy.fieldName, "PrivacyPolicy");
  EXPECT_EQ(policy.value, "p");
}

// The one-argument form reads the game state itself, and the remote-configuration key table is built
// from it: every entry names a real field and carries its current value.
TEST(FieldAccessTest, TheGameStateFieldsAreReadFromTheOneModel) {
  using Vorn::Data::DataModel;
  using Vorn::Data::DataView;
  DataView::Clear();
  DataView::Data().AdsTime = 77.5f;
  DataView::Data().LevelOrder = {3, 1};
  const auto ads = FieldUtils::GetFieldName(VORN_FIELD(DataModel, AdsTime));
  EXPECT_EQ(ads.fieldName, "AdsTime");
  EXPECT_EQ(ads.value, 77.5f);
  EXPECT_EQ(FieldUtils::GetFieldName(VORN_FIELD(DataModel, LevelOrder)).value, (std::vector<int>{3, 1}));

  const auto table = Vorn::SDK::Firebase::FirebaseView().DefaultValues();
  // An assertion that ends the test, because the entries 0 and 5 are indexed below.
  ASSERT_EQ(table.size(), 8u);
  for (const auto& [key, entry] : table) {
    EXPECT_NE(Vorn::Data::FindDataModelField(entry.fieldName), nullptr) << key;
  }
  // 77.5 is exact in binary floating point, so the float field equals this double without a
  // tolerance.
  EXPECT_EQ(table[0].second.value, 77.5);
  EXPECT_EQ(table[5].second.fieldName, "LevelOrder");
  EXPECT_EQ(table[5].second.value, nlohmann::json::array({3, 1}));
  DataView::Clear();
}

}  // namespace
