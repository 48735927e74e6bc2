#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Platform/Loop/Player.h"
#include "Platform/Sdk/Ads/AdsSdk.h"
#include "Platform/Sdk/Ads/Banner.h"
#include "Platform/Sdk/Ads/Interstitial.h"
#include "Platform/Sdk/Ads/Rewarded.h"
#include "Platform/Sdk/CallLog.h"
#include "Platform/Sdk/Sandbox.h"

using namespace Platform;
using namespace Platform::Sdk;
using namespace Platform::Sdk::Ads;
using nlohmann::json;

namespace {

const std::string kInter = "inter-unit";
const std::string kRewarded = "rewarded-unit";
const std::string kBanner = "banner-unit";

// Every report of both full-screen formats and the banner, as "Format.Report".
struct Reports {
  // Holds the names in order of arrival. The two lists below hold only payloads, so their indexes
  // need not match this one: a Loaded report adds to seen and ads, a LoadFailed to seen and
  // errors.
  std::vector<std::string> seen;
  std::vector<AdInfo> ads;
  std::vector<ErrorInfo> errors;

  // Handlers are added here and never removed by this struct; they point at it until Player::Reset
  // drops them. No frame may run between the end of a Reports object and the next reset.
  Reports() {
    Subscribe<Interstitial>("Interstitial");
    Subscribe<Rewarded>("Rewarded");
    // The reward exists for one format only, so it can't be part of the shared Subscribe.
    Rewarded::OnReceivedReward.Add([this](const std::string&, const Reward&, const AdInfo& ad) { Add("Rewarded.Reward", ad); });
    Banner::OnLoaded.Add([this](const std::string&, const AdInfo& ad) { Add("Banner.Loaded", ad); });
    Banner::OnLoadFailed.Add([this](const std::string&, const ErrorInfo& e) { AddError("Banner.LoadFailed", e); });
    Banner::OnRevenuePaid.Add([this](const std::string&, const AdInfo& ad) { Add("Banner.RevenuePaid", ad); });
    Banner::OnClicked.Add([this](const std::string&, const AdInfo& ad) { Add("Banner.Clicked", ad); });
  }

  // Works for a format class F that offers these static events. The name is captured by value
  // because the handlers outlive this call.
  template <class F>
  void Subscribe(const std::string& name) {
    F::OnLoaded.Add([this, name](const std::string&, const AdInfo& ad) { Add(name + ".Loaded", ad); });
    F::OnLoadFailed.Add([this, name](const std::string&, const ErrorInfo& e) { AddError(name + ".LoadFailed", e); });
    F::OnDisplayed.Add([this, name](const std::string&, const AdInfo& ad) { Add(name + ".Displayed", ad); });
    // A failed display carries both an error and the ad, so it is the one report that adds to all
    // three lists.
    F::OnDisplayFailed.Add([this, name](const std::string&, const ErrorInfo& e, const AdInfo& ad) {
      AddError(name + ".DisplayFailed", e);
      ads.push_back(ad);
    });
    F::OnClicked.Add([this, name](const std::string&, const AdInfo& ad) { Add(name + ".Clicked", ad); });
    F::OnRevenuePaid.Add([this, name](const std::string&, const AdInfo& ad) { Add(name + ".RevenuePaid", ad); });
    F::OnHidden.Add([this, name](const std::string&, const AdInfo& ad) { Add(name + ".Hidden", ad); });
  }

  // The handlers capture this object's address; a copy would receive nothing.
  Reports(const Reports&) = delete;
  Reports& operator=(const Reports&) = delete;

  // Lets a test look only at reports from this point on, while the handlers stay in place.
  void Clear() {
    seen.clear();
    ads.clear();
    errors.clear();
  }

  void Add(const std::string& what, const AdInfo& ad) {
    seen.push_back(what);
    ads.push_back(ad);
  }
  void AddError(const std::string& what, const ErrorInfo& e) {
    seen.push_back(what);
    errors.push_back(e);
  }
};

class AdsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Player::Reset();
    // The delays are base values for the timings below: start after 0.5 s, loads after 1 s, closes
    // after 5, 15 or 3 s. Changing one means changing the run times in the tests.
    Sandbox::Set(json{{"ads",
                       {{"initializeDelay", 0.5},
                        {"interstitial", {{"loadDelay", 1.0}, {"showSeconds", 5.0}, {"networkName", "NetA"}}},
                        {"rewarded", {{"loadDelay", 1.0}, {"showSeconds", 15.0}, {"closedEarlyAfter", 3.0}}},
                        {"banner", {{"loadDelay", 1.0}}}}}});
  }
  void TearDown() override { Player::Reset(); }

  void StartSdk() {
    AdsSdk::InitializeSdk();
    // The 5 s limit leaves room for the 0.5 s delay. A failed ASSERT here ends only this helper,
    // and the calling test goes on.
    ASSERT_TRUE(Player::RunUntil([] { return AdsSdk::IsInitialized(); }, 5));
  }

  // Needs a started SDK, since a load without one fails. The 5 s limit covers the 1 s load delay.
  template <class F>
  void LoadReady(const std::string& unit) {
    F::Load(unit);
    ASSERT_TRUE(Player::RunUntil([&] { return F::IsReady(unit); }, 5));
  }
};

TEST_F(AdsTest, StartReportsReadyAfterTheDelayAndOnlyOnce) {
  int reports = 0;
  SdkConfiguration config;
  AdsSdk::OnInitialized.Add([&](const SdkConfiguration& c) {
    ++reports;
    config = c;
  });
  AdsSdk::InitializeSdk();
  AdsSdk::InitializeSdk();  // a second start is ignored
  // 0.4 s lies before the 0.5 s delay, and the next 0.3 s brings the total to 0.7 s, past it.
  Player::RunFor(0.4);
  EXPECT_EQ(reports, 0);
  EXPECT_FALSE(AdsSdk::IsInitialized());
  Player::RunFor(0.3);
  EXPECT_EQ(reports, 1);
  EXPECT_TRUE(config.isSuccessfullyInitialized);
  EXPECT_EQ(config.countryCode, "US");
  EXPECT_TRUE(AdsSdk::IsInitialized());
  // The long extra run would bring out a second report if the repeated start had been queued.
  Player::RunFor(5);
  EXPECT_EQ(reports, 1);
}

TEST_F(AdsTest, StartThatNeverEndsOrFailsLeavesTheSdkUnusable) {
  struct Case {
    const char* initialize;
    int reports;
  };
  // Both cases leave the SDK uninitialized, but only a failure tells the handler so; with "never"
  // a caller waiting for the report waits forever.
  for (const Case c : {Case{"never", 0}, Case{"failure", 1}}) {
    SCOPED_TRACE(c.initialize);
    // Drops the handlers of the case before, which refer to locals of that round.
    Player::Reset();
    Sandbox::Patch(json{{"ads", {{"initialize", c.initialize}}}});
    int reports = 0;
    AdsSdk::OnInitialized.Add([&](const SdkConfiguration& config) {
      ++reports;
      EXPECT_FALSE(config.isSuccessfullyInitialized);
    });
    Reports r;
    AdsSdk::InitializeSdk();
    Player::RunFor(3);
    EXPECT_EQ(reports, c.reports);
    EXPECT_FALSE(AdsSdk::IsInitialized());
    Rewarded::Load(kRewarded);
    Player::RunFor(3);
    // A load without a running SDK is answered with a failure and not with silence, so callers can
    // rely on the report.
    EXPECT_EQ(r.seen, std::vector<std::string>{"Rewarded.LoadFailed"});
    EXPECT_EQ(r.errors.at(0).code, ErrorCode::SdkNotInitialized);
    EXPECT_FALSE(Rewarded::IsReady(kRewarded));
  }
}

TEST_F(AdsTest, LoadOutcomesFollowTheSandbox) {
  struct Case {
    const char* load;
    std::vector<std::string> reports;
    bool ready;
  };
  const std::vector<Case> cases{
      {"fill", {"Interstitial.Loaded"}, true},
      {"noFill", {"Interstitial.LoadFailed"}, false},
      {"never", {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.load);
    // Runs the fixture setup again so that handlers, SDK state and the patch of the previous case
    // don't reach this one.
    SetUp();
    Sandbox::Patch(json{{"ads", {{"interstitial", {{"load", c.load}}}}}});
    StartSdk();
    Reports r;
    Interstitial::Load(kInter);
    Interstitial::Load(kInter);  // a load while one runs is ignored
    // 0.9 s is just short of the 1 s load delay, so even the filled case must still be silent.
    Player::RunFor(0.9);
    EXPECT_TRUE(r.seen.empty());
    // Far longer than the delay, so that "never" is seen to stay silent and the ignored second
    // load to add no report of its own.
    Player::RunFor(10);
    EXPECT_EQ(r.seen, c.reports);
    EXPECT_EQ(Interstitial::IsReady(kInter), c.ready);
    if (c.ready) {
      EXPECT_EQ(r.ads.at(0).adUnitId, kInter);
      EXPECT_EQ(r.ads.at(0).adFormat, "INTER");
      EXPECT_EQ(r.ads.at(0).networkName, "NetA");
    }
    if (std::string(c.load) == "noFill") {
      EXPECT_EQ(r.errors.at(0).code, ErrorCode::NoFill);
      // The retry is the caller's: a new load after a failure is taken.
      Interstitial::Load(kInter);
      Player::RunFor(2);
      // One failure from the first load and one from the retry.
      EXPECT_EQ(r.seen.size(), 2u);
    }
  }
}

TEST_F(AdsTest, ShowReportsInTheOrderOfAMediationSdk) {
  struct Case {
    const char* name;
    bool rewarded;
    // Merged into the settings of the format under test; an empty object keeps the fixture's
    // values.
    json format;
    double onScreen;  // seconds until the close (0: no close)
    std::vector<std::string> reports;
  };
  // Revenue follows the display at once and Hidden comes last. A reward comes before Hidden and is
  // missing when the ad closes early; a failed display is the only report of its show.
  const std::vector<Case> cases{
      {"interstitial", false, json::object(), 5.0,
       {"Interstitial.Displayed", "Interstitial.RevenuePaid", "Interstitial.Hidden"}},
      {"interstitial clicked", false, {{"clicked", true}}, 5.0,
       {"Interstitial.Displayed", "Interstitial.RevenuePaid", "Interstitial.Clicked", "Interstitial.Hidden"}},
      {"interstitial display failure", false, {{"show", "displayFailed"}}, 0, {"Interstitial.DisplayFailed"}},
      {"rewarded watched", true, json::object(), 15.0,
       {"Rewarded.Displayed", "Rewarded.RevenuePaid", "Rewarded.Reward", "Rewarded.Hidden"}},
      {"rewarded closed early", true, {{"show", "closedEarly"}}, 3.0,
       {"Rewarded.Displayed", "Rewarded.RevenuePaid", "Rewarded.Hidden"}},
      {"rewarded display failure", true, {{"show", "displayFailed"}}, 0, {"Rewarded.DisplayFailed"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    // The key is picked at run time, so one patch expression serves both formats.
    Sandbox::Patch(json{{"ads", {{c.rewarded ? "rewarded" : "interstitial", c.format}}}});
    StartSdk();
    const std::string unit = c.rewarded ? kRewarded : kInter;
    if (c.rewarded) {
      LoadReady<Rewarded>(unit);
    } else {
      LoadReady<Interstitial>(unit);
    }
    // Created after the load, so the Loaded report isn't part of the expected lists.
    Reports r;
    if (c.rewarded) {
      Rewarded::Show(unit, "multiply");
    } else {
      Interstitial::Show(unit, "level_end");
    }
    EXPECT_TRUE(r.seen.empty()) << "reports come on a later frame, never inside Show";
    EXPECT_FALSE(c.rewarded ? Rewarded::IsReady(unit) : Interstitial::IsReady(unit)) << "a shown ad is used up";
    if (c.onScreen > 0) {
      // Stops 0.2 s before the close, at 4.8 s for an interstitial. The last expected report must
      // not have come yet; the 1 s run after it goes beyond the close.
      Player::RunFor(c.onScreen - 0.2);
      EXPECT_EQ(std::count(r.seen.begin(), r.seen.end(), c.reports.back()), 0) << "closed too early";
    }
    Player::RunFor(1);
    EXPECT_EQ(r.seen, c.reports);
    for (const auto& ad : r.ads) {
      EXPECT_EQ(ad.adUnitId, unit);
      EXPECT_EQ(ad.placement, c.rewarded ? "multiply" : "level_end");
    }
    // Whatever the outcome, the next ad can be loaded and shown.
    Sandbox::Patch(json{{"ads", {{c.rewarded ? "rewarded" : "interstitial", {{"show", "watched"}}}}}});
    if (c.rewarded) {
      LoadReady<Rewarded>(unit);
    } else {
      LoadReady<Interstitial>(unit);
    }
  }
}

// A front end reads what holds the game: the format on screen and the seconds until its close.
TEST_F(AdsTest, TheAdOnScreenCountsDownToItsClose) {
  struct Case {
    const char* name;
    bool rewarded;
    json format;
    const char* shown;  // the format reported while on screen; null: nothing shows
    double onScreen;
  };
  const std::vector<Case> cases{
      {"interstitial", false, json::object(), "Interstitial", 5.0},
      {"rewarded closed early", true, {{"show", "closedEarly"}}, "Rewarded", 3.0},
      {"rewarded display failure", true, {{"show", "displayFailed"}}, nullptr, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Sandbox::Patch(json{{"ads", {{c.rewarded ? "rewarded" : "interstitial", c.format}}}});
    StartSdk();
    if (c.rewarded) {
      LoadReady<Rewarded>(kRewarded);
      Rewarded::Show(kRewarded);
    } else {
      LoadReady<Interstitial>(kInter);
      Interstitial::Show(kInter);
    }
    // The display happens on the frame after Show, so nothing can be on screen before this step.
    Player::Step();
    if (!c.shown) {
      // A failed display never occupies the screen, and there is no countdown to check.
      EXPECT_FALSE(AdsSdk::Showing());
      continue;
    }
    auto showing = AdsSdk::Showing();
    ASSERT_TRUE(showing);
    EXPECT_EQ(showing->format, c.shown);
    EXPECT_NEAR(showing->secondsLeft, c.onScreen, 0.05);
    // Leaves one second on the clock: after 4 s of 5, or 2 s of 3.
    Player::RunFor(c.onScreen - 1);
    showing = AdsSdk::Showing();
    ASSERT_TRUE(showing);
    EXPECT_NEAR(showing->secondsLeft, 1.0, 0.05);
    Player::RunFor(1.2);
    EXPECT_FALSE(AdsSdk::Showing()) << "closed";
  }
}

TEST_F(AdsTest, ShowWhileNotReadyOrWhileAnotherAdIsOnScreenFailsToDisplay) {
  StartSdk();
  Reports r;
  // Nothing was loaded, so the show is refused, and like other reports the refusal comes with the
  // next frame.
  Rewarded::Show(kRewarded, "replay");
  Player::Step();
  EXPECT_EQ(r.seen, std::vector<std::string>{"Rewarded.DisplayFailed"});
  EXPECT_EQ(r.errors.at(0).code, ErrorCode::AdNotReady);
  EXPECT_EQ(r.ads.at(0).adUnitId, kRewarded);

  // Both ads are loaded first, so the later refusal can only come from the screen being taken and
  // not from a missing ad.
  LoadReady<Rewarded>(kRewarded);
  LoadReady<Interstitial>(kInter);
  r.Clear();
  Interstitial::Show(kInter);
  // Puts the interstitial on screen before the second Show is made.
  Player::Step();
  Rewarded::Show(kRewarded);
  Player::Step();
  ASSERT_EQ(r.seen.back(), "Rewarded.DisplayFailed");
  EXPECT_EQ(r.errors.back().code, ErrorCode::FullscreenAdAlreadyShowing);
  EXPECT_TRUE(Rewarded::IsReady(kRewarded)) << "the refused ad stays ready";
  // Longer than the 5 s the interstitial shows, so its close is the last report; the refusal
  // didn't disturb it.
  Player::RunFor(6);
  EXPECT_EQ(r.seen.back(), "Interstitial.Hidden");
}

TEST_F(AdsTest, BannerCountsAnImpressionWhenLoadedAndShown) {
  Sandbox::Patch(json{{"ads", {{"banner", {{"clicked", true}}}}}});
  StartSdk();
  Reports r;
  Banner::Create(kBanner, BannerPosition::BottomCenter);
  Banner::SetBackgroundColor(kBanner, Color{1, 1, 1, 0});
  // Show comes before the load has ended: the request is kept, and the banner appears once loaded.
  Banner::Show(kBanner);
  EXPECT_FALSE(Banner::IsShowing(kBanner));
  Player::RunFor(1.5);
  // The revenue report comes only when the banner is both loaded and shown. The click is there
  // because of the patch above.
  EXPECT_EQ(r.seen, (std::vector<std::string>{"Banner.Loaded", "Banner.RevenuePaid", "Banner.Clicked"}));
  EXPECT_TRUE(Banner::IsShowing(kBanner));
  EXPECT_EQ(Banner::BackgroundColor(kBanner).a, 0.0f);
  // Index 1 is the RevenuePaid report, after Loaded at index 0.
  EXPECT_EQ(r.ads.at(1).adFormat, "BANNER");

  Banner::Hide(kBanner);
  EXPECT_FALSE(Banner::IsShowing(kBanner));
  Banner::Destroy(kBanner);
  EXPECT_FALSE(Banner::Exists(kBanner));

  // A banner destroyed before its load ends reports nothing.
  r.Clear();
  Banner::Create("other", BannerPosition::TopCenter);
  Banner::Destroy("other");
  Player::RunFor(2);
  EXPECT_TRUE(r.seen.empty());
}

TEST_F(AdsTest, CallsAndReportsAreRecordedInOrder) {
  AdsSdk::SetUserId("player-1");
  StartSdk();
  LoadReady<Rewarded>(kRewarded);
  Rewarded::Show(kRewarded, "balloon_gold");
  // One second more than the 15 s a rewarded ad is shown, so Hidden is in the log too.
  Player::RunFor(16);

  std::vector<std::string> calls;
  for (const auto& c : CallLog::CallsTo("Ads")) calls.push_back(c.ToString());
  // The user id was set before the start and still comes first. The trailing comma and space in
  // the Show entry belong to a third argument that was left empty.
  EXPECT_EQ(calls, (std::vector<std::string>{"Ads SetUserId(player-1)", "Ads InitializeSdk()",
                                             "Ads Rewarded.Load(rewarded-unit)",
                                             "Ads Rewarded.Show(rewarded-unit, balloon_gold, )"}));
  std::vector<std::string> reports;
  for (const auto& c : CallLog::CallbacksFrom("Ads")) reports.push_back(c.method);
  EXPECT_EQ(reports, (std::vector<std::string>{"OnInitialized", "Rewarded.OnLoaded", "Rewarded.OnDisplayed",
                                               "Rewarded.OnRevenuePaid", "Rewarded.OnReceivedReward",
                                               "Rewarded.OnHidden"}));
  EXPECT_EQ(AdsSdk::UserId(), "player-1");
}

TEST_F(AdsTest, PlayerResetForgetsHandlersStateAndReportsOnTheirWay) {
  StartSdk();
  LoadReady<Interstitial>(kInter);
  int hidden = 0;
  Interstitial::OnHidden.Add([&](const std::string&, const AdInfo&) { ++hidden; });
  Interstitial::Show(kInter);
  // Gets the ad on screen, so its close is pending when the reset comes.
  Player::Step();
  Player::Reset();
  EXPECT_FALSE(AdsSdk::IsInitialized());
  EXPECT_EQ(Interstitial::OnHidden.Count(), 0);
  EXPECT_TRUE(CallLog::All().empty());
  // The close was due after 5 s; had it survived the reset, the handler would have counted it by
  // now.
  Player::RunFor(10);
  EXPECT_EQ(hidden, 0);
}

}  // namespace
