/*
 * Keeps the ads state in one process-wide object and drives the SDK start from sandbox settings.
 * Outcomes reach the game as delayed reports: Report stamps them with the current generation, and
 * Reset raises that number, so reports queued earlier are dropped. The formats share the same
 * state, helpers and reset, and they refuse to load until the start has succeeded.
 */
#include "Platform/Sdk/Ads/AdsSdk.h"

#include "Platform/Log/Log.h"
#include "Platform/Loop/Player.h"
#include "Platform/Sdk/Ads/AdsState.h"
#include "Platform/Sdk/Ads/Banner.h"
#include "Platform/Sdk/Ads/Interstitial.h"
#include "Platform/Sdk/Ads/Rewarded.h"
#include "Platform/Sdk/CallLog.h"
#include "Platform/Sdk/Delivery.h"
#include "Platform/Sdk/Sandbox.h"

namespace Platform::Sdk::Ads {
namespace Internal {

AdsState& State() {
  static AdsState s;
  // The initializer of a local static runs once, so the reset handler is added on first use of the
  // state and not on later calls.
  static const bool registered = [] {
    Player::AddResetHandler([] { AdsSdk::Reset(); });
    return true;
  }();
  (void)registered;
  return s;
}

// Returns the delivery id, which callers keep to cancel the report or ask how long it has left.
int Report(double seconds, std::function<void()> report) {
  const int generation = State().generation;
  return Deliver(seconds, [generation, report = std::move(report)] {
    // Compared at delivery time: a report queued in generation 3 is dropped if Reset has made it
    // 4.
    if (State().generation == generation) report();
  });
}

AdInfo MakeAd(const std::string& unit, const char* format, const AdFormatSettings& settings) {
  static int creative = 0;
  AdInfo ad;
  ad.adUnitId = unit;
  ad.adFormat = format;
  ad.networkName = settings.networkName;
  ad.networkPlacement = settings.networkPlacement;
  ad.revenue = settings.revenue;
  // The counter lies outside AdsState, so ids keep rising after a Reset instead of starting again
  // at 1.
  ad.creativeId = "sandbox-creative-" + std::to_string(++creative);
  return ad;
}

ErrorInfo MakeError(int code, const std::string& message) {
  ErrorInfo error;
  error.code = code;
  error.message = message;
  return error;
}

void RecordReport(const char* format, const char* report, const std::string& unit, const std::string& extra) {
  std::vector<std::string> args{unit};
  if (!extra.empty()) args.push_back(extra);
  CallLog::RecordCallback("Ads", std::string(format) + "." + report, std::move(args));
}

}  // namespace Internal

using Internal::State;

void AdsSdk::SetSdkKey(const std::string& key) {
  CallLog::Record("Ads", "SetSdkKey", {key.empty() ? "" : "<key>"});
  State().sdkKey = key;
}

std::string AdsSdk::SdkKey() {
  const auto& key = State().sdkKey;
  // An empty key counts as not set.
  return key.empty() ? Sandbox::Ads().sdkKey : key;
}

void AdsSdk::SetUserId(const std::string& userId) {
  CallLog::Record("Ads", "SetUserId", {userId});
  State().userId = userId;
}

std::string AdsSdk::UserId() { return State().userId; }

void AdsSdk::InitializeSdk(const std::vector<std::string>& adUnitIds) {
  std::string units;
  for (const auto& u : adUnitIds) units += (units.empty() ? "" : ",") + u;
  CallLog::Record("Ads", "InitializeSdk", {units});
  auto& s = State();
  if (s.starting || s.initialized) {
    Log::Warning("Ads: the SDK is already started");
    return;
  }
  s.starting = true;
  const auto settings = Sandbox::Ads();
  // starting stays true here, so further calls are refused until Reset.
  if (settings.initialize == AdsInitOutcome::Never) return;
  const bool success = settings.initialize == AdsInitOutcome::Success;
  const std::string country = settings.countryCode;
  Internal::Report(settings.initializeDelay, [success, country] {
    // State is settled before the handlers run, so they see the final IsInitialized and
    // Configuration. After a failure both flags are false and InitializeSdk may be called again.
    auto& st = State();
    st.starting = false;
    st.initialized = success;
    st.configuration = {success, country};
    CallLog::RecordCallback("Ads", "OnInitialized", {success ? "true" : "false"});
    OnInitialized.Invoke(st.configuration);
  });
}

bool AdsSdk::IsInitialized() { return State().initialized; }

std::optional<AdOnScreen> AdsSdk::Showing() {
  const auto& s = State();
  if (!s.fullscreenShowing) return std::nullopt;
  // Gives 0 when the closing report is no longer pending.
  return AdOnScreen{s.showingFormat, SecondsLeft(s.closingDelivery).value_or(0.0)};
}

SdkConfiguration AdsSdk::Configuration() { return State().configuration; }

void AdsSdk::Reset() {
  auto& s = State();
  // The number is carried over the wipe below; restarting at 0 could let an old report match
  // again.
  const int generation = s.generation + 1;
  s = Internal::AdsState{};
  s.generation = generation;
  OnInitialized.Clear();
  Interstitial::OnLoaded.Clear();
  Interstitial::OnLoadFailed.Clear();
  Interstitial::OnDisplayed.Clear();
  Interstitial::OnDisplayFailed.Clear();
  Interstitial::OnClicked.Clear();
  Interstitial::OnRevenuePaid.Clear();
  Interstitial::OnHidden.Clear();
  Rewarded::OnLoaded.Clear();
  Rewarded::OnLoadFailed.Clear();
  Rewarded::OnDisplayed.Clear();
  Rewarded::OnDisplayFailed.Clear();
  Rewarded::OnClicked.Clear();
  Rewarded::OnRevenuePaid.Clear();
  Rewarded::OnReceivedReward.Clear();
  Rewarded::OnHidden.Clear();
  Banner::OnLoaded.Clear();
  Banner::OnLoadFailed.Clear();
  Banner::OnClicked.Clear();
  Banner::OnRevenuePaid.Clear();
}

}  // namespace Platform::Sdk::Ads
