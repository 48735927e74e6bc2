#include "Platform/Sdk/Social/SocialSdk.h"

#include "Platform/Loop/Player.h"
#include "Platform/Sdk/AnalyticsFile.h"
#include "Platform/Sdk/CallLog.h"
#include "Platform/Sdk/Delivery.h"
#include "Platform/Sdk/Sandbox.h"

namespace Platform::Sdk::Social {
namespace {

struct State {
  int generation = 0;
  bool initialized = false;
  bool starting = false;
  int activations = 0;
  bool tracking = false;
  std::function<void(bool)> onHideGame;
};

State& S() {
  static State s;
  static const bool registered = [] {
    Player::AddResetHandler([] { SocialSdk::Reset(); });
    return true;
  }();
  (void)registered;
  return s;
}

}  // namespace

bool SocialSdk::IsInitialized() { return S().initialized; }

void SocialSdk::Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideGame) {
  CallLog::Record("Social", "Init");
  AppendAnalyticsRecord(kFileName, {{"kind", "init"}});
  auto& s = S();
  s.onHideGame = std::move(onHideGame);
  if (s.starting) return;
  s.starting = true;
  const auto settings = Sandbox::Social();
  const int generation = s.generation;
  Deliver(settings.initializeDelay, [generation, success = settings.initializeSucceeds, done = std::move(onInitComplete)] {
    auto& st = S();
    if (st.generation != generation) return;
    st.starting = false;
    st.initialized = success;
    CallLog::RecordCallback("Social", "OnInitComplete", {success ? "true" : "false"});
    AppendAnalyticsRecord(kFileName, {{"kind", "initialized"}, {"success", success}});
    if (done) done();
  });
}

void SocialSdk::ActivateApp() {
  CallLog::Record("Social", "ActivateApp");
  if (!S().initialized) return;
  ++S().activations;
  AppendAnalyticsRecord(kFileName, {{"kind", "activate_app"}});
}

int SocialSdk::ActivationCount() { return S().activations; }

void SocialSdk::SetAdvertiserTrackingEnabled(bool enabled) {
  CallLog::Record("Social", "SetAdvertiserTrackingEnabled", {enabled ? "true" : "false"});
  S().tracking = enabled;
  AppendAnalyticsRecord(kFileName, {{"kind", "advertiser_tracking"}, {"enabled", enabled}});
}

bool SocialSdk::AdvertiserTrackingEnabled() { return S().tracking; }

void SocialSdk::SimulateOverlay(bool isGameShown) {
  const int generation = S().generation;
  Deliver(0, [generation, isGameShown] {
    auto& s = S();
    if (s.generation != generation || !s.onHideGame) return;
    CallLog::RecordCallback("Social", "OnHideGame", {isGameShown ? "true" : "false"});
    AppendAnalyticsRecord(kFileName, {{"kind", "hide_game"}, {"isGameShown", isGameShown}});
    s.onHideGame(isGameShown);
  });
}

void SocialSdk::Reset() {
  auto& s = S();
  const int generation = s.generation + 1;
  s = State{};
  s.generation = generation;
}

}  // namespace Platform::Sdk::Social
