/*
 * Covers what the ad layer tells the rest of the game: the bus messages made from SDK reports, the
 * effects of a no-ads purchase, the purchase and watch counters, and the start time-out setting.
 * One test builds the layer through the dependency container and checks that disposing it detaches
 * the bus and SDK handlers. The messages list collects reports as text of the form
 * kind|context|tag|unit, so comparing whole lists checks order and absence too.
 */
#include <memory>

#include "AdTestFixture.h"
#include "Platform/DI/ScopeBuilder.h"
#include "Platform/DI/LifetimeScope.h"
#include "Platform/Sdk/Ads/AdsSdk.h"
#include "Runtime/Events/IAPEvents.h"
#include "Runtime/SDK/Ad/SpecializedAdService.h"

namespace AdTest {
namespace {

using Platform::Player;
using Platform::Sdk::Ads::Banner;
using Strings = std::vector<std::string>;

// What analytics reads: each SDK report as one message, with the context and tag of its request.
TEST_F(AdsFixture, ReportsBecomeMessagesWithTheRequestsContextAndTag) {
  // Patched before the start because the banner goes up during it, and its click is among the
  // first messages.
  PatchAds({{"banner", {{"clicked", true}}}});
  Data().AdsTime = 0;
  StartAndLoad();
  EXPECT_EQ(messages, (Strings{"RevenuePaid|-|-|" + kBannerUnit, "Clicked|-|-|" + kBannerUnit}));

  messages.clear();
  // An unset context is written as (unset), which differs from the dash and from an empty text.
  AskInterstitial("level_end", std::nullopt);
  Player::RunFor(10);
  EXPECT_EQ(messages, (Strings{"Displayed|(unset)|level_end|" + kInterUnit, "RevenuePaid|(unset)|level_end|" + kInterUnit,
                               "Hidden|(unset)|level_end|" + kInterUnit}));

  messages.clear();
  // With an empty context, Displayed carries a dash and the request's tag, while the three
  // messages after it have both parts empty.
  AskRewarded("multiply", std::string());
  Player::RunFor(10);
  EXPECT_EQ(messages, (Strings{"Displayed|-|multiply|" + kRewardedUnit, "RevenuePaid|||" + kRewardedUnit,
                               "ReceivedReward|||" + kRewardedUnit, "Hidden|||" + kRewardedUnit}));

  messages.clear();
  PatchAds({{"rewarded", {{"show", "displayFailed"}}}});
  int errorCode = 0;
  VornBus::Subscribe<AdEvents::OnAdDisplayFailed>(HandlerId::Unique(), [&](const auto& m) {
    // The error record can be absent, so it is tested before its code is read.
    if (m->errorInfo()) errorCode = m->errorInfo()->code;
  });
  AskRewarded("replay", std::string());
  Player::RunFor(2);
  // A failed display yields this one message: no Hidden, no revenue and no reward.
  EXPECT_EQ(messages, (Strings{"DisplayFailed|-|replay|" + kRewardedUnit}));
  EXPECT_EQ(errorCode, Platform::Sdk::Ads::ErrorCode::DisplayFailed);
}

// The no-ads purchase removes the banner and counts the purchase; once ads are off (the purchase
// service's part) interstitials are refused and rewarded videos still play.
TEST_F(AdsFixture, NoAdsPurchaseRemovesTheBannerAndKeepsRewardedVideos) {
  // Rules out the cool-down as a reason for the interstitial refusal below.
  Data().AdsTime = 0;
  StartAndLoad();
  ASSERT_TRUE(Banner::IsShowing(kBannerUnit));
  EXPECT_EQ(Banner::Position(kBannerUnit), Platform::Sdk::Ads::BannerPosition::BottomCenter);
  // Zero alpha makes the banner's background fully transparent.
  EXPECT_EQ(Banner::BackgroundColor(kBannerUnit).a, 0.0f);
  SpecializedAdService counters;
  // Must come before the purchase message, since the counters follow purchases through the bus.
  counters.Initialize();

  VornBus::Publish(Vorn::Events::IAPEvents::ON_NOADS_PURCHASED);
  Data().IsAdActive = false;
  EXPECT_FALSE(Banner::Exists(kBannerUnit));
  EXPECT_EQ(Data().MarketPurchaseCount, 1);
  EXPECT_EQ(Data().PurchasedAdRemovePackage, 1);

  // An interstitial was loaded while ads were on; it is still refused at once because the switch
  // is read at the request.
  EXPECT_EQ(AskInterstitial()->count, 1);
  auto video = AskRewarded();
  Player::RunFor(10);
  EXPECT_EQ(SdkCalls("Interstitial.Show"), 0);
  ASSERT_EQ(video->count, 1);
  EXPECT_TRUE(video->responses[0].isRewardedCompleted);
}

// Here ads are off before the start, so no banner is created and no interstitial is loaded at all,
// yet a rewarded video still plays to completion.
TEST_F(AdsFixture, AdsOffAtTheReadyReportSetsUpOnlyRewardedVideos) {
  Data().IsAdActive = false;
  StartAndLoad();
  EXPECT_FALSE(Banner::Exists(kBannerUnit));
  EXPECT_EQ(SdkCalls("Interstitial.Load"), 0);
  EXPECT_EQ(AskInterstitial()->count, 1);
  auto video = AskRewarded();
  Player::RunFor(10);
  ASSERT_EQ(video->count, 1);
  EXPECT_TRUE(video->responses[0].isRewardedCompleted);
}

// Registered as the root container does; disposing the container stops the layer hearing the bus and
// the SDK, so nothing reaches the disposed services.
TEST_F(AdsFixture, ContainerBuildsTheLayerAndDisposalDetachesIt) {
  using Platform::DI::Lifetime;
  Platform::DI::ScopeBuilder builder;
  builder.Register<IBannerService, BannerService>(Lifetime::Singleton);
  builder.Register<IInterstitialService, InterstitialService>(Lifetime::Singleton);
  builder.Register<IRewardedService, RewardedService>(Lifetime::Singleton);
  // One singleton under three types: callers can resolve the class or its interface, and the
  // container can dispose it through IDisposable.
  builder.Register<AdService>(Lifetime::Singleton).As<AdService, IAdService, Platform::DI::IDisposable>();
  auto scope = builder.Build();

  auto front = scope->Resolve<AdService>();
  // Both lookups must give the same object; a second instance would have state of its own and
  // could answer requests twice.
  ASSERT_EQ(static_cast<IAdService*>(front.get()), scope->Resolve<IAdService>().get());
  front->Initialize("key", kBannerUnit, kInterUnit, kRewardedUnit);
  front->FirstLoadRewarded();
  ASSERT_TRUE(Player::RunUntil([&] { return front->IsInitialized(); }, 5));
  Player::RunFor(1.5);
  // Leaves a video on screen at disposal, the case in which a late SDK report could still reach
  // the services.
  auto onScreen = AskRewarded();
  EXPECT_EQ(SdkCalls("Rewarded.Show"), 1);

  scope->Dispose();
  EXPECT_FALSE(VornBus::HasSubscriber<AdEvents::ShowRewarded>());
  EXPECT_FALSE(VornBus::HasSubscriber<AdEvents::ShowInterstitial>());
  EXPECT_EQ(Platform::Sdk::Ads::Rewarded::OnHidden.Count(), 0);
  EXPECT_EQ(Platform::Sdk::Ads::AdsSdk::OnInitialized.Count(), 0);
  // Long enough for the video to have closed; the request stays unanswered because the layer no
  // longer hears the SDK.
  Player::RunFor(10);
  EXPECT_EQ(onScreen->count, 0);
}

TEST_F(AdsFixture, SpecializedCountersFollowPurchasesAndThresholds) {
  SpecializedAdService counters;
  counters.Initialize();
  // The repeated call must not subscribe again: with two subscriptions the purchase below would
  // count 2 instead of 1.
  counters.Initialize();
  VornBus::Publish(Vorn::Events::IAPEvents::ON_INFINITETICKET_PURCHASED);
  EXPECT_EQ(Data().MarketPurchaseCount, 1);
  EXPECT_EQ(Data().PurchasedSkipItTicket, 1);

  using Item = Vorn::SDK::IAP::IAPEnums::IAPItemName;
  counters.OnMarketPurchase(true, Item::Gold);
  counters.OnMarketPurchase(false, Item::Gold);
  counters.OnMarketPurchase(false, Item::Diamond);
  counters.OnMarketPurchase(false, Item::RemoveAds);
  // One ticket purchase plus four direct calls make 5. The call with true counts as a whole
  // package and not as gold, which is why the gold count is 1, and RemoveAds raises just the total
  // here.
  EXPECT_EQ(Data().MarketPurchaseCount, 5);
  EXPECT_EQ(Data().PurchasedGoldDiamondWholePackage, 1);
  EXPECT_EQ(Data().PurchasedGoldPackages, 1);
  EXPECT_EQ(Data().PurchasedDiamondPackages, 1);

  // Four is enough for a watched report to reset either count to 0, unless the infinite skip is
  // owned, which holds back the rewarded reset.
  Data().WatchedInterstatialCount = 4;
  Data().PressedRVCount = 4;
  Data().InfiniteSkip_Sold = true;
  counters.OnWatchedInterstitial();
  counters.OnWatchedRV();
  EXPECT_EQ(Data().WatchedInterstatialCount, 0);
  EXPECT_EQ(Data().PressedRVCount, 4) << "kept while the infinite skip is owned";
  Data().InfiniteSkip_Sold = false;
  counters.OnWatchedRV();
  EXPECT_EQ(Data().PressedRVCount, 0);

  counters.Dispose();
  // Published after Dispose, so the total has to stay at 5.
  VornBus::Publish(Vorn::Events::IAPEvents::ON_NOADS_PURCHASED);
  EXPECT_EQ(Data().MarketPurchaseCount, 5);
}

TEST(AdSettings, ReadsTheStartTimeOut) {
  EXPECT_GT(AdSettings::Get().SdkStartTimeoutSeconds, 0.0);
  AdSettings read;
  std::string error;
  ASSERT_TRUE(AdSettings::FromJson(R"({"SdkStartTimeoutSeconds": 4.5})", read, error));
  EXPECT_EQ(read.SdkStartTimeoutSeconds, 4.5);
  // Reads into the object that still holds 4.5: a missing field gives the default 10.0 and does
  // not keep the old value.
  ASSERT_TRUE(AdSettings::FromJson("{}", read, error));
  EXPECT_EQ(read.SdkStartTimeoutSeconds, 10.0);
  // Text where a number belongs makes the read return false, with the default left in the field.
  EXPECT_FALSE(AdSettings::FromJson(R"({"SdkStartTimeoutSeconds": "soon"})", read, error));
  EXPECT_EQ(read.SdkStartTimeoutSeconds, 10.0);
}

}  // namespace
}  // namespace AdTest
