/*
 * Checks how the SDK settings are read, through the shared instance loaded from the bundled asset
 * and through JSON text given straight to the parser.
 */
#include <gtest/gtest.h>

#include "Runtime/SDK/VornConfig.h"

namespace Vorn::SDK {
namespace {

TEST(VornConfig, ReadsTheSettingsAssetFromResources) {
  const VornConfig& config = VornConfig::GetInstance();
  for (const std::string* value : {&config.AdMediationKey, &config.ANDROIDBannerUnitId,
                                   &config.ANDROIDIntersititialUnitId, &config.ANDROIDRewarded_UnitId,
                                   &config.AppsflyerDevKey, &config.AppStoreAppId}) {
    // Tests for presence alone, so changing a key in the asset does not break the test.
    EXPECT_FALSE(value->empty());
  }
  EXPECT_EQ(config.IOSBannerUnitId, "");
  EXPECT_EQ(&config, &VornConfig::GetInstance());
}

TEST(VornConfig, AbsentFieldsKeepConstructionValuesAndWrongTypesFail) {
  VornConfig config;
  std::string error;
  ASSERT_TRUE(VornConfig::FromJson(R"({"AppsflyerDevKey": "dev", "isAdMediationIOS": true})", config, error));
  EXPECT_EQ(config.AppsflyerDevKey, "dev");
  EXPECT_TRUE(config.isAdMediationIOS);
  // The construction value is one space, not an empty string, and an absent field must keep it.
  EXPECT_EQ(config.ExtraAdNetworkAppKey, " ");

  VornConfig untouched;
  EXPECT_FALSE(VornConfig::FromJson(R"({"AdMediationKey": 5})", untouched, error));
  EXPECT_EQ(untouched.AdMediationKey, "");
  // Valid JSON, but the root has to be an object.
  EXPECT_FALSE(VornConfig::FromJson("[]", untouched, error));
}

}  // namespace
}  // namespace Vorn::SDK
