/*
 * Checks where sandbox settings come from and how they combine: the resource file, built-in
 * defaults, values set or patched in memory, and a run file. Set starts over from the defaults,
 * Patch changes only what it names, and a run file takes the place of the resource. Wrong values
 * are logged and passed over, so a typo costs one setting and not the whole configuration.
 */
#include <unistd.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Platform/Log/Log.h"
#include "Platform/Loop/Player.h"
#include "Platform/Sdk/Sandbox.h"
#include "Platform/Storage/FileSystem.h"

using namespace Platform;
using namespace Platform::Sdk;
using nlohmann::json;

namespace {

class SandboxTest : public ::testing::Test {
 protected:
  void SetUp() override { Player::Reset(); }
  void TearDown() override {
    // A run file outlives Player::Reset, so the reset alone would leave it in force for the next
    // test.
    Sandbox::UseFile("");
    Player::Reset();
  }
};

TEST_F(SandboxTest, TheResourceFileReadsAsTheTypedViews) {
  const auto ads = Sandbox::Ads();
  EXPECT_EQ(ads.initialize, AdsInitOutcome::Success);
  EXPECT_GT(ads.initializeDelay, 0);
  EXPECT_EQ(ads.rewarded.show, AdShowOutcome::Watched);
  EXPECT_FALSE(Sandbox::Store().catalogue.empty());
  EXPECT_FALSE(Sandbox::RemoteConfig().values.empty());
}

TEST_F(SandboxTest, PartialSettingsKeepTheBuiltInDefaultsAndBadValuesAreIgnored) {
  Log::Capture log;
  Sandbox::Set(json{{"ads", {{"rewarded", {{"show", "closedEarly"}, {"loadDelay", "soon"}}}, {"initialize", "maybe"}}}});
  const auto ads = Sandbox::Ads();
  EXPECT_EQ(ads.rewarded.show, AdShowOutcome::ClosedEarly);
  EXPECT_EQ(ads.rewarded.loadDelay, AdFormatSettings{}.loadDelay);
  EXPECT_EQ(ads.initialize, AdsInitOutcome::Success);
  EXPECT_EQ(ads.interstitial.show, AdShowOutcome::Watched);
  // One warning for each bad value: "soon" where a number belongs and "maybe" as a start outcome.
  EXPECT_EQ(log.Count(Log::Level::Warning, "Sandbox"), 2);

  Sandbox::Patch(json{{"ads", {{"interstitial", {{"load", "noFill"}}}}}});
  EXPECT_EQ(Sandbox::Ads().interstitial.load, AdLoadOutcome::NoFill);
  EXPECT_EQ(Sandbox::Ads().rewarded.show, AdShowOutcome::ClosedEarly) << "a patch keeps the rest";
}

TEST_F(SandboxTest, ARunFileReplacesTheResourceAndSurvivesResets) {
  // The process id keeps test processes running side by side from sharing one file.
  const std::string path = Storage::Combine(::testing::TempDir(), "sandbox-run-" + std::to_string(::getpid()) + ".json");
  ASSERT_TRUE(Storage::WriteAllText(path, R"({"store": {"initialize": "appNotKnown"}})"));
  ASSERT_TRUE(Sandbox::UseFile(path));
  EXPECT_EQ(Sandbox::Store().initialize, StoreInitOutcome::AppNotKnown);
  EXPECT_TRUE(Sandbox::Store().catalogue.empty()) << "the resource is not merged in";
  Sandbox::Set(json{{"store", {{"initialize", "never"}}}});
  Player::Reset();
  // What Set changed in memory is gone after the reset, and the run file's value is back.
  EXPECT_EQ(Sandbox::Store().initialize, StoreInitOutcome::AppNotKnown);

  Log::Capture log;
  ASSERT_TRUE(Storage::WriteAllText(path, "{ not json"));
  EXPECT_FALSE(Sandbox::UseFile(path));
  // A file that can't be parsed doesn't leave the earlier run file's outcome in place: the value
  // is Success and no longer AppNotKnown.
  EXPECT_EQ(Sandbox::Store().initialize, StoreInitOutcome::Success);
  EXPECT_EQ(log.Count(Log::Level::Error, "Sandbox"), 1);
  Storage::Delete(path);
}

}  // namespace
