// A shown ad whose close does not come within the time-out counts as closed: its request is answered
// once, one line says so, and the close that comes later changes nothing.

#include "AdTestFixture.h"

#include "Platform/Log/Log.h"

namespace AdTest {
namespace {

using Platform::Player;
namespace Log = Platform::Log;

struct TimeOutCase {
  std::string name;
  bool rewarded;
  friend void PrintTo(const TimeOutCase& c, std::ostream* os) { *os << c.name; }
};

class CloseTimeOut : public AdsFixture, public ::testing::WithParamInterface<TimeOutCase> {};

TEST_P(CloseTimeOut, AShownAdWithoutItsCloseCountsAsClosedOnceAndALateCloseChangesNothing) {
  const bool video = GetParam().rewarded;
  const char* format = video ? "rewarded" : "interstitial";
  PatchAds({{format, {{"showSeconds", 200.0}}}});
  Data().AdsTime = 0;
  StartAndLoad();
  ASSERT_EQ(AdSettings::Get().ShownAdCloseTimeoutSeconds, 60.0);
  auto ask = [&] { return video ? AskRewarded() : AskInterstitial(); };
  auto pending = [&] { return video ? rewarded->HasPendingRequest() : interstitial->HasPendingRequest(); };

  Log::Capture log;
  auto stuck = ask();
  Player::RunFor(59);
  EXPECT_EQ(stuck->count, 0);
  EXPECT_TRUE(pending());
  Player::RunFor(2);
  ASSERT_EQ(stuck->count, 1);
  EXPECT_FALSE(pending());
  if (video) {
    EXPECT_FALSE(stuck->responses[0].isRewardedCompleted);
  }
  EXPECT_EQ(log.Count(Log::Level::Warning, "has not closed within 60 seconds"), 1);
  const auto cooledFrom = interstitial->LastInterstitial();

  // The late close (and, for a video, its late reward) arrives: no second answer, no message, no line.
  messages.clear();
  Player::RunFor(150);
  EXPECT_EQ(stuck->count, 1);
  EXPECT_TRUE(messages.empty()) << messages.front();
  EXPECT_EQ(log.Count(Log::Level::Warning, "has not closed"), 1);
  EXPECT_EQ(interstitial->LastInterstitial(), cooledFrom);

  // The next ad is shown and answered at its own close.
  PatchAds({{format, {{"showSeconds", 5.0}}}});
  auto next = ask();
  EXPECT_EQ(next->count, 0);
  Player::RunFor(6);
  ASSERT_EQ(next->count, 1);
  if (video) {
    EXPECT_TRUE(next->responses[0].isRewardedCompleted);
  }
  EXPECT_EQ(SdkCalls(video ? "Rewarded.Show" : "Interstitial.Show"), 2);
  EXPECT_EQ(log.Count(Log::Level::Warning, "has not closed"), 1);
}

INSTANTIATE_TEST_SUITE_P(Formats, CloseTimeOut,
                         ::testing::Values(TimeOutCase{"Interstitial", false}, TimeOutCase{"Rewarded", true}),
                         [](const auto& p) { return p.param.name; });

TEST(AdSettings, ReadsTheCloseTimeOutAboveZero) {
  AdSettings read;
  std::string error;
  ASSERT_TRUE(AdSettings::FromJson(R"({"ShownAdCloseTimeoutSeconds": 30})", read, error));
  EXPECT_EQ(read.ShownAdCloseTimeoutSeconds, 30.0);
  ASSERT_TRUE(AdSettings::FromJson("{}", read, error));
  EXPECT_EQ(read.ShownAdCloseTimeoutSeconds, 60.0);
  for (const char* bad : {R"({"ShownAdCloseTimeoutSeconds": 0})", R"({"ShownAdCloseTimeoutSeconds": -5})",
                          R"({"ShownAdCloseTimeoutSeconds": "60"})", R"({"ShownAdCloseTimeoutSeconds": true})"}) {
    EXPECT_FALSE(AdSettings::FromJson(bad, read, error)) << bad;
  }
}

}  // namespace
}  // namespace AdTest
