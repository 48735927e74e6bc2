/*
 * Sends interstitial and rewarded requests through the ad layer against a scripted SDK and counts
 * how often their callbacks run. Settings are patched first, then the layer is started, requests
 * are published, and the player is run forward. A count read before a run shows what was answered
 * at once; the same count read afterwards shows the final total, so lost and doubled answers both
 * fail. The parameter table covers the outcomes of a single request, while the separate tests
 * cover requests held before the start, overlapping requests and refused answers.
 */
#include "AdTestFixture.h"

namespace AdTest {
namespace {

using Platform::Player;

// Rows fill this struct by position, and six bools stand side by side, so inserting or reordering
// a field changes the meaning of existing rows without a compile error. The first two bools steer
// the test; the other four are expected results.
struct OnceCase {
  std::string name;
  json sandbox;       // patch of the "ads" settings
  bool rewarded;
  bool askBeforeStart;
  // Read right after the request, or, when askBeforeStart is set, after the start and the
  // first-load call as well.
  bool answeredAtOnce;
  bool shown;         // the SDK was asked to show an ad
  bool completed;     // rewarded only
  bool toast;

  // GoogleTest finds this friend by argument-dependent lookup and prints the case name in failures
  // instead of the raw bytes of the struct.
  friend void PrintTo(const OnceCase& c, std::ostream* os) { *os << c.name; }
};

class ExactlyOnce : public AdsFixture, public ::testing::WithParamInterface<OnceCase> {};

TEST_P(ExactlyOnce, EveryRequestIsAnsweredOnce) {
  const OnceCase& c = GetParam();
  // The patch goes in before the layer is made and started, so settings about the start itself,
  // such as initializeDelay, apply to this run.
  PatchAds(c.sandbox);
  // With a cool-down of zero an interstitial may be shown right after the start; otherwise the
  // rows that expect a show would be refused.
  Data().AdsTime = 0;
  Make();
  std::shared_ptr<Answers> answers;
  auto ask = [&] { answers = c.rewarded ? AskRewarded() : AskInterstitial(); };
  if (c.askBeforeStart) {
    // Nothing has been started yet, so this request has to wait in the bus until the layer
    // subscribes.
    ask();
    Start();
    ad->FirstLoadRewarded();
  } else {
    StartAndLoad();
    ask();
  }
  EXPECT_EQ(answers->count, c.answeredAtOnce ? 1 : 0);

  // Long enough for the 3 s slow start, for an ad to be shown and closed, and for the start
  // time-out that must answer the never-ready rows.
  Player::RunFor(40);
  EXPECT_EQ(answers->count, 1);
  EXPECT_EQ(SdkCalls(c.rewarded ? "Rewarded.Show" : "Interstitial.Show"), c.shown ? 1 : 0);
  EXPECT_EQ(toasts.size(), c.toast ? 1u : 0u);
  if (c.rewarded) {
    // Stops the test here if the answer is missing, because the next lines index the first
    // response.
    ASSERT_EQ(answers->responses.size(), 1u);
    EXPECT_EQ(answers->responses[0].isRewardedCompleted, c.completed);
    // Holds for completed, failed and refused videos alike.
    EXPECT_EQ(answers->responses[0].data, -1);
    // Counts the request, not a watched video: rows that end in a refusal or a failed display
    // expect 1 too.
    EXPECT_EQ(Data().PressedRVCount, 1);
    // A request left pending after its answer would make later requests be refused.
    EXPECT_FALSE(rewarded->HasPendingRequest());
  } else {
    EXPECT_FALSE(interstitial->HasPendingRequest());
  }
}

// Patches both ad formats, so the same constant serves the interstitial row and the rewarded row.
const json kClosedEarly = {{"interstitial", {{"show", "closedEarly"}}}, {"rewarded", {{"show", "closedEarly"}}}};
const json kDisplayFails = {{"interstitial", {{"show", "displayFailed"}}}, {"rewarded", {{"show", "displayFailed"}}}};
const json kNoFill = {{"interstitial", {{"load", "noFill"}}}, {"rewarded", {{"load", "noFill"}}}};
const json kSlowStart = {{"initializeDelay", 3.0}};
// Neither success nor failure is reported, which leaves the start time-out as the way to an
// answer.
const json kNeverReady = {{"initialize", "never"}};
// Unlike the never-ready case, a failed start is reported, so the request made afterwards is
// answered at once and with a toast.
const json kStartFails = {{"initialize", "failure"}};

INSTANTIATE_TEST_SUITE_P(
    StandIn, ExactlyOnce,
    ::testing::Values(
        OnceCase{"InterstitialWatched", json::object(), false, false, false, true, false, false},
        OnceCase{"InterstitialClosedEarly", kClosedEarly, false, false, false, true, false, false},
        OnceCase{"InterstitialDisplayFailed", kDisplayFails, false, false, false, true, false, false},
        OnceCase{"InterstitialNoFill", kNoFill, false, false, true, false, false, false},
        OnceCase{"InterstitialBeforeSlowStart", kSlowStart, false, true, false, false, false, false},
        OnceCase{"InterstitialSdkNeverReady", kNeverReady, false, true, false, false, false, false},
        OnceCase{"RewardedWatched", json::object(), true, false, false, true, true, false},
        OnceCase{"RewardedClosedEarly", kClosedEarly, true, false, false, true, false, false},
        OnceCase{"RewardedDisplayFailed", kDisplayFails, true, false, false, true, false, false},
        OnceCase{"RewardedNoFill", kNoFill, true, false, true, false, false, true},
        OnceCase{"RewardedBeforeSlowStart", kSlowStart, true, true, false, false, false, false},
        OnceCase{"RewardedSdkNeverReady", kNeverReady, true, true, false, false, false, false},
        OnceCase{"RewardedSdkStartFailed", kStartFails, true, false, true, false, false, true}),
    [](const auto& p) { return p.param.name; });

// Requests waiting in the bus are answered when the layer subscribes, not before, and without an ad.
TEST_F(AdsFixture, StoredRequestsAreAnsweredWhenTheLayerSubscribes) {
  // The ready report comes at 3 s: the 2.5 s run below ends before it, and the 2 s limit of
  // RunUntil reaches past it.
  PatchAds({{"initializeDelay", 3.0}});
  auto first = AskInterstitial();
  auto second = AskRewarded("balloon_gold", std::nullopt);
  auto third = AskRewarded("replay");
  Start();
  Player::RunFor(2.5);
  EXPECT_EQ(first->count + second->count + third->count, 0);
  // Stops as soon as the layer is initialized, so the counts below show answers given at the ready
  // report and not some time later.
  ASSERT_TRUE(Player::RunUntil([&] { return ad->IsInitialized(); }, 2));
  EXPECT_EQ(first->count, 1);
  EXPECT_EQ(second->count, 1);
  EXPECT_EQ(third->count, 1);
  EXPECT_FALSE(second->responses[0].isRewardedCompleted);
  EXPECT_FALSE(third->responses[0].isRewardedCompleted);
  // Two of the three held requests were rewarded; the interstitial does not count.
  EXPECT_EQ(Data().PressedRVCount, 2);
  // Held rewarded requests are refused silently, whereas a no-fill refusal after the start shows a
  // toast.
  EXPECT_TRUE(toasts.empty());
  EXPECT_EQ(SdkCalls("Rewarded.Load"), 0) << "no rewarded load at the ready report";
}

// With no ready report the time-out lets the layer hear requests; a late ready report then sets it up.
TEST_F(AdsFixture, StartTimeOutAnswersRequestsUntilALateReadyReport) {
  // Ready at 20 s, time-out at 10 s: the checks at 9 s and 11 s fall on either side of the
  // time-out and well before the report.
  PatchAds({{"initializeDelay", 20.0}});
  Make(10);
  auto held = AskRewarded();
  Start();
  Player::RunFor(9);
  EXPECT_EQ(held->count, 0);
  Player::RunFor(2);
  // Subscribed and initialized are separate states: after the time-out the layer hears requests
  // but cannot show ads yet.
  EXPECT_TRUE(ad->IsSubscribed());
  EXPECT_FALSE(ad->IsInitialized());
  ASSERT_EQ(held->count, 1);
  EXPECT_FALSE(held->responses[0].isRewardedCompleted);
  EXPECT_EQ(AskInterstitial()->count, 1) << "answered at once while the SDK is not ready";
  // Asked between the time-out and the ready report, so it has to be remembered and turned into
  // one load at the report.
  ad->FirstLoadRewarded();

  ASSERT_TRUE(Player::RunUntil([&] { return ad->IsInitialized(); }, 15));
  EXPECT_EQ(SdkCalls("Rewarded.Load"), 1) << "the first load asked before the ready report";
  // Gives the rewarded load time to finish; asked sooner, the request could find no video ready.
  Player::RunFor(1.5);
  auto watched = AskRewarded();
  Player::RunFor(10);
  ASSERT_EQ(watched->count, 1);
  EXPECT_TRUE(watched->responses[0].isRewardedCompleted);
}

// A first load asked too early is kept rather than sent or dropped: the load count is 0 before the
// ready report, 1 at it, and still 1 after 11.5 s more.
TEST_F(AdsFixture, FirstLoadRewardedBeforeReadyLoadsOnceWhenReady) {
  Start();
  ad->FirstLoadRewarded();
  EXPECT_EQ(SdkCalls("Rewarded.Load"), 0);
  ASSERT_TRUE(Player::RunUntil([&] { return ad->IsInitialized(); }, 5));
  EXPECT_EQ(SdkCalls("Rewarded.Load"), 1);
  Player::RunFor(1.5);
  EXPECT_TRUE(Platform::Sdk::Ads::Rewarded::IsReady(kRewardedUnit));
  Player::RunFor(10);
  EXPECT_EQ(SdkCalls("Rewarded.Load"), 1);
}

// The level-end request answers the level-end message's callback once the interstitial has closed,
// and names its request with the placeholder context.
TEST_F(AdsFixture, LevelEndRequestAnswersTheMessagesCallback) {
  Data().AdsTime = 0;
  StartAndLoad();
  // Drops the banner messages from the start, so that front() below is the interstitial's first
  // message.
  messages.clear();
  int answers = 0;
  auto end = std::make_shared<Vorn::Events::LevelEvents::OnLevelEnd>();
  end->Callback = [&answers] { ++answers; };
  ad->OnLevelEnd(end);
  EXPECT_EQ(answers, 0) << "answered before the ad closed";
  Player::RunFor(10);
  EXPECT_EQ(answers, 1);
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.front(), "Displayed|-|level_end|" + kInterUnit);
}

// While an ad is on screen, later requests are answered at once, even when another ad has loaded
// meanwhile, and the ad on screen keeps its request's answer and context.
TEST_F(AdsFixture, InterstitialRequestWhilePendingIsAnsweredAtOnce) {
  Data().AdsTime = 0;
  StartAndLoad();
  auto shown = AskInterstitial("level_end");
  // Carries its own context and tag, so that overwriting the pending request would show up in the
  // Hidden message checked at the end.
  auto second = AskInterstitial("other", std::string("ctx"));
  EXPECT_EQ(second->count, 1);
  // Loads another ad while the first is on screen. With one ready, the refusal of the third
  // request can come only from the pending request, not from a lack of ads.
  interstitial->LoadIntersititial();
  Player::RunFor(1.5);
  ASSERT_TRUE(Platform::Sdk::Ads::Interstitial::IsReady(kInterUnit));
  auto third = AskInterstitial("other");
  EXPECT_EQ(third->count, 1);
  EXPECT_EQ(shown->count, 0);
  Player::RunFor(10);
  EXPECT_EQ(shown->count, 1);
  EXPECT_EQ(second->count, 1);
  EXPECT_EQ(third->count, 1);
  EXPECT_EQ(SdkCalls("Interstitial.Show"), 1);
  // Hidden is sent after both later requests were made, so its tag shows that they left the first
  // request's data alone.
  EXPECT_NE(std::find(messages.begin(), messages.end(), "Hidden|(unset)|level_end|" + kInterUnit), messages.end());
}

TEST_F(AdsFixture, RewardedRequestWhilePendingIsAnsweredAtOnce) {
  StartAndLoad();
  auto shown = AskRewarded("multiply");
  auto second = AskRewarded("replay");
  ASSERT_EQ(second->count, 1);
  EXPECT_FALSE(second->responses[0].isRewardedCompleted);
  rewarded->LoadRewarded();
  Player::RunFor(1.5);
  ASSERT_TRUE(Platform::Sdk::Ads::Rewarded::IsReady(kRewardedUnit));
  auto third = AskRewarded("balloon_gold", std::nullopt);
  ASSERT_EQ(third->count, 1);
  EXPECT_FALSE(third->responses[0].isRewardedCompleted);
  Player::RunFor(10);
  ASSERT_EQ(shown->count, 1);
  EXPECT_TRUE(shown->responses[0].isRewardedCompleted);
  EXPECT_EQ(second->count, 1);
  EXPECT_EQ(third->count, 1);
  EXPECT_EQ(SdkCalls("Rewarded.Show"), 1);
  EXPECT_TRUE(toasts.empty());
  // The tag is looked for on Displayed because the later messages of a rewarded video carry an
  // empty context and tag.
  EXPECT_NE(std::find(messages.begin(), messages.end(), "Displayed|-|multiply|" + kRewardedUnit), messages.end());
}

// A receiver that writes to its answer (here through a cast) must not change the next refusal.
TEST_F(AdsFixture, RefusedRewardedAnswersAreFreshValues) {
  PatchAds({{"rewarded", {{"load", "noFill"}}}});
  StartAndLoad();
  std::vector<RewardedResponse> seen;
  for (int i = 0; i < 2; ++i) {
    auto message = std::make_shared<AdEvents::ShowRewarded>();
    message->Reward = "multiply";
    message->Callback = [&seen](const RewardedResponse& response) {
      // Copies the response before the writes below, so seen holds what was delivered.
      seen.push_back(response);
      auto& writable = const_cast<RewardedResponse&>(response);
      writable.isRewardedCompleted = true;
      writable.data = 7;
    };
    VornBus::Publish(message);
  }
  // With a shared answer object, the writes of the first round would turn up in seen[1] as
  // completed with data 7.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_FALSE(seen[1].isRewardedCompleted);
  EXPECT_EQ(seen[1].data, -1);
}

}  // namespace
}  // namespace AdTest
