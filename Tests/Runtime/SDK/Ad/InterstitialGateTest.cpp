/*
 * Checks the rules that decide whether a loaded interstitial is shown, what restarts the cool-down
 * between interstitials, and how failed loads are retried. The tests set the player data, start
 * the layer, move the wall clock and then publish a request. The answer count right after the
 * request tells the two outcomes apart: 1 means refused, 0 means the ad is on screen and the
 * answer follows at its close.
 */
#include "AdTestFixture.h"

namespace AdTest {
namespace {

using Platform::Player;

struct GateCase {
  std::string name;
  float adsTime;
  double wallSecondsLater;  // wall clock moved on after the start
  // The current level must be greater than this: with 3, level 3 is refused and level 4 is shown,
  // while -1 lets level 0 pass.
  int adsStartsFrom;
  int currentLevel;
  bool adActive;
  bool shown;

  friend void PrintTo(const GateCase& c, std::ostream* os) { *os << c.name; }
};

class InterstitialGate : public AdsFixture, public ::testing::WithParamInterface<GateCase> {};

TEST_P(InterstitialGate, ShowsOnlyWhenEveryRuleHolds) {
  const GateCase& c = GetParam();
  Data().AdsTime = c.adsTime;
  Data().AdsStartsFrom = c.adsStartsFrom;
  Data().CurrentLevel = c.currentLevel;
  StartAndLoad();
  // With an ad ready, a refusal below must come from a rule and not from an empty slot.
  ASSERT_TRUE(Platform::Sdk::Ads::Interstitial::IsReady(kInterUnit));
  Platform::Clock::Advance(c.wallSecondsLater);
  // Set after loading, because a layer started with ads off loads no interstitial and the check
  // above would fail.
  Data().IsAdActive = c.adActive;

  auto answers = AskInterstitial();
  EXPECT_EQ(answers->count, c.shown ? 0 : 1) << "refused requests are answered at once, shown ones at the close";
  EXPECT_EQ(SdkCalls("Interstitial.Show"), c.shown ? 1 : 0);
  Player::RunFor(10);
  EXPECT_EQ(answers->count, 1);
  EXPECT_EQ(Data().WatchedInterstatialCount, c.shown ? 1 : 0);
}

// With AdsTime 130, a request 100 s after the start is refused although no ad has been shown yet,
// so the cool-down also runs from the launch; at 131 s it is shown.
INSTANTIATE_TEST_SUITE_P(
    Rules, InterstitialGate,
    ::testing::Values(GateCase{"WithinCoolDownAfterLaunch", 130, 100, -1, 0, true, false},
                      GateCase{"CoolDownRunOut", 130, 131, -1, 0, true, true},
                      GateCase{"DefaultLevelGatePassesLevelZero", 0, 0, -1, 0, true, true},
                      GateCase{"LevelNotPastAdsStartsFrom", 0, 0, 3, 3, true, false},
                      GateCase{"LevelPastAdsStartsFrom", 0, 0, 3, 4, true, true},
                      GateCase{"AdsSwitchedOff", 0, 0, -1, 5, false, false}),
    [](const auto& p) { return p.param.name; });

struct CoolDownCase {
  std::string name;
  std::function<void()> watch;  // what is on screen before the next interstitial request
  bool restartsCoolDown;

  friend void PrintTo(const CoolDownCase& c, std::ostream* os) { *os << c.name; }
};

class CoolDownRestart : public AdsFixture, public ::testing::WithParamInterface<CoolDownCase> {};

TEST_P(CoolDownRestart, FollowsTheLastCloseOrCompletedVideo) {
  StartAndLoad();
  // Enough to end the cool-down that runs from launch, so a refusal after watch() means that
  // watch() restarted it.
  Platform::Clock::Advance(131);
  GetParam().watch();
  // Lets the ad close; the 20 s stay well below the cool-down, so a restarted one is still running
  // at the next request.
  Player::RunFor(20);

  auto answers = AskInterstitial();
  EXPECT_EQ(answers->count, GetParam().restartsCoolDown ? 1 : 0);
  Player::RunFor(10);
  EXPECT_EQ(answers->count, 1);

  if (GetParam().restartsCoolDown) {
    Platform::Clock::Advance(131);
    auto later = AskInterstitial();
    EXPECT_EQ(later->count, 0) << "once AdsTime has passed again an interstitial is shown";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Closes, CoolDownRestart,
    ::testing::Values(CoolDownCase{"InterstitialClosed", [] { AdsFixture::AskInterstitial(); }, true},
                      CoolDownCase{"RewardedWatched", [] { AdsFixture::AskRewarded(); }, true},
                      CoolDownCase{"RewardedClosedEarly",
                                   [] {
                                     // Patched just before the request, after the video has
                                     // already been loaded, since this changes the show and not
                                     // the load.
                                     AdsFixture::PatchAds({{"rewarded", {{"show", "closedEarly"}}}});
                                     AdsFixture::AskRewarded();
                                   },
                                   false}),
    [](const auto& p) { return p.param.name; });

// Loads are retried only at every third counted failure.
TEST_F(AdsFixture, InterstitialLoadIsRetriedAtTheThirdFailure) {
  PatchAds({{"interstitial", {{"load", "noFill"}}}});
  Data().AdsTime = 0;
  StartAndLoad();
  EXPECT_EQ(SdkCalls("Interstitial.Load"), 1);
  AskInterstitial();  // finds none ready: answered, and a load (second failure)
  Player::RunFor(1.5);
  EXPECT_EQ(SdkCalls("Interstitial.Load"), 2);
  AskInterstitial();  // third failure, which asks for one more load
  Player::RunFor(1.5);
  EXPECT_EQ(SdkCalls("Interstitial.Load"), 4);
  // The retry at the third failure is the fourth load, and it fails as well. A fourth failure is
  // not a multiple of three, so the count must stay at 4.
  Player::RunFor(10);
  EXPECT_EQ(SdkCalls("Interstitial.Load"), 4);
}

}  // namespace
}  // namespace AdTest
