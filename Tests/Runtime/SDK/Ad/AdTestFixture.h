/*
 * Wires the three ad format services and the AdService together for the ad tests. A request goes
 * out as a bus message from AskInterstitial or AskRewarded, and its callback writes into an
 * Answers object that the test holds on to. SetUp prepares the sandbox and the recorders but no
 * services: a test calls StartAndLoad, or Make and Start, before it asks for an ad. The bus, the
 * player and the data view are global, so they are reset both before and after each test.
 */
#pragma once
// A fresh ads layer over the SDK stand-in, with helpers that publish the game's ad requests and count
// their answers, and a record of the ad messages and toasts on the bus.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Loop/Player.h"
#include "Platform/Sdk/Ads/Banner.h"
#include "Platform/Sdk/Ads/Interstitial.h"
#include "Platform/Sdk/Ads/Rewarded.h"
#include "Platform/Sdk/CallLog.h"
#include "Platform/Sdk/Sandbox.h"
#include "Platform/Time/Clock.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Events/AdEvents.h"
#include "Runtime/Events/IGEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/SDK/Ad/AdService.h"
#include "Runtime/SDK/Ad/BannerService.h"
#include "Runtime/SDK/Ad/InterstitialService.h"
#include "Runtime/SDK/Ad/RewardedService.h"

namespace AdTest {

using namespace Vorn::SDK::Ad;
using Vorn::Events::AdEvents;
using Vorn::Events::HandlerId;
using Vorn::Events::VornBus;
using nlohmann::json;

inline const std::string kBannerUnit = "banner-unit";
inline const std::string kInterUnit = "inter-unit";
inline const std::string kRewardedUnit = "rewarded-unit";

// An interstitial's callback carries no result and raises only the count; a rewarded one also
// stores its response, so there the two sizes agree.
struct Answers {
  int count = 0;
  std::vector<RewardedResponse> responses;
};

class AdsFixture : public ::testing::Test {
 public:
  void SetUp() override {
    Platform::Player::Reset();
    VornBus::ResetForTests();
    Vorn::Data::DataView::Clear();
    // The start-up delay keeps the layer from being ready at once, which is why StartAndLoad
    // waits. Tests change single values later through PatchAds.
    Platform::Sdk::Sandbox::Set({{"ads", {{"initializeDelay", 0.5}, {"rewarded", {{"showSeconds", 5.0}}}}}});
    // Subscribed after the bus reset and before the services exist, so that no ad message goes
    // unrecorded.
    Record<AdEvents::OnAdDisplayed>("Displayed");
    Record<AdEvents::OnAdHidden>("Hidden");
    Record<AdEvents::OnAdClicked>("Clicked");
    Record<AdEvents::OnAdRevenuePaid>("RevenuePaid");
    Record<AdEvents::OnAdReceivedReward>("ReceivedReward");
    Record<AdEvents::OnAdDisplayFailed>("DisplayFailed");
    VornBus::Subscribe(Vorn::Events::IGEvents::SEND_INGAME_NOTI, HandlerId::Unique(),
                       [this](const std::string& text) { toasts.push_back(text); });
  }

  void TearDown() override {
    // Released in the reverse order of Make, as the later services were built from the earlier
    // ones.
    ad.reset();
    rewarded.reset();
    interstitial.reset();
    banner.reset();
    VornBus::ResetForTests();
    Platform::Player::Reset();
    Vorn::Data::DataView::Clear();
  }

  static Vorn::Data::DataModel& Data() { return Vorn::Data::DataView::Data(); }
  // Callers pass only what lies below "ads", such as {"rewarded": {"showSeconds": 200.0}}.
  static void PatchAds(const json& patch) { Platform::Sdk::Sandbox::Patch({{"ads", patch}}); }
  static int SdkCalls(const std::string& method) { return Platform::Sdk::CallLog::Count("Ads", method); }

  void Make(double startTimeout = 10) {
    banner = std::make_shared<BannerService>();
    interstitial = std::make_shared<InterstitialService>();
    // Gets the same interstitial service as the AdService, so both work on one state.
    rewarded = std::make_shared<RewardedService>(interstitial);
    ad = std::make_shared<AdService>(banner, interstitial, rewarded, AdSettings{startTimeout});
  }

  // Starts the layer with unit ids padded as a settings file may hold them.
  void Start() {
    // A test that wants another start time-out calls Make itself first; the services it made are
    // then kept.
    if (!ad) Make();
    ad->Initialize(" sdk-key ", " " + kBannerUnit, kInterUnit + "\n", "\t" + kRewardedUnit + " ");
  }

  // Starts, waits for the ready report and for the first loads to come in.
  void StartAndLoad() {
    Start();
    // Asked for before the layer is ready, so the first rewarded load has to wait for the start to
    // finish.
    ad->FirstLoadRewarded();
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_TRUE(Platform::Player::RunUntil([&] { return ad->IsInitialized(); }, 5));
    Platform::Player::RunFor(1.5);
  }

  static std::shared_ptr<Answers> AskInterstitial(std::string tag = "level_end",
                                                  std::optional<std::string> context = std::nullopt) {
    // Shared with the callback, so an answer that comes after the test dropped its pointer still
    // has somewhere to go.
    auto answers = std::make_shared<Answers>();
    auto message = std::make_shared<AdEvents::ShowInterstitial>();
    message->SuffixContext = std::move(context);
    message->Reward = std::move(tag);
    message->Callback = [answers] { ++answers->count; };
    VornBus::Publish(message);
    return answers;
  }

  // The context defaults to a set but empty string, where AskInterstitial leaves it unset.
  static std::shared_ptr<Answers> AskRewarded(std::string tag = "multiply",
                                              std::optional<std::string> context = std::string()) {
    auto answers = std::make_shared<Answers>();
    auto message = std::make_shared<AdEvents::ShowRewarded>();
    message->SuffixContext = std::move(context);
    message->Reward = std::move(tag);
    message->Callback = [answers](const RewardedResponse& response) {
      ++answers->count;
      answers->responses.push_back(response);
    };
    VornBus::Publish(message);
    return answers;
  }

  // "Name|context|tag|unit" of every ad message, in order.
  std::vector<std::string> messages;
  std::vector<std::string> toasts;

  std::shared_ptr<BannerService> banner;
  std::shared_ptr<InterstitialService> interstitial;
  std::shared_ptr<RewardedService> rewarded;
  std::shared_ptr<AdService> ad;

 private:
  template <class T>
  void Record(const std::string& name) {
    // An unset context is written as "(unset)" to tell it from an empty one, and a missing ad info
    // leaves the unit blank. An interstitial shown for "level_end" without a context reads
    // "Displayed|(unset)|level_end|inter-unit". The handler captures the fixture, so TearDown has
    // to reset the bus before the fixture goes.
    VornBus::Subscribe<T>(HandlerId::Unique(), [this, name](const std::shared_ptr<T>& m) {
      messages.push_back(name + "|" + m->Context().value_or("(unset)") + "|" + m->Reward() + "|" + (m->AdInfo() ? m->AdInfo()->adUnitId : ""));
    });
  }
};

}  // namespace AdTest
