/*
 * Passes each interstitial request through a series of gates and either answers at once or shows
 * an ad and keeps the answer until it ends. The stored callback doubles as the mark that an ad is
 * on screen. An ad ends by its close, a display failure or the close time-out, and each of these
 * releases the callback and loads the next ad. The SDK's reports go out on the bus with the
 * context and reward tag of the latest request that passed the one-ad check.
 */
#include "Runtime/SDK/Ad/InterstitialService.h"

#include <chrono>
#include <memory>
#include <utility>

#include <fmt/format.h>

#include "Platform/Sdk/Ads/Interstitial.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Events/AdEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::SDK::Ad {

using Platform::Sdk::Ads::AdInfo;
using Platform::Sdk::Ads::ErrorInfo;
using Platform::Sdk::Ads::Interstitial;
using Events::AdEvents;
using Events::VornBus;
using Utils::VornLogger;

namespace {

// Failed loads counted before a new one is asked for: the first and second only count, the third
// loads again and resets the counter.
constexpr int kLoadAttemptsBeforeRetry = 3;

void Answer(const std::function<void()>& callback) {
  if (callback) callback();
}

std::shared_ptr<const AdInfo> Share(const AdInfo& ad) { return std::make_shared<const AdInfo>(ad); }

}  // namespace

// Starting the cool-down at construction means that, with AdsTime at 60, no interstitial shows in
// the first 60 seconds.
InterstitialService::InterstitialService(double closeTimeoutSeconds)
    : _lastInterstitial(Platform::Clock::Now()), closeWait_(closeTimeoutSeconds) {}

void InterstitialService::Initialize(const std::string& unit_id) {
  _interstitialUnitId = unit_id;
  // Allows a repeated Initialize without handling every report twice.
  hooks_.Clear();
  hooks_.Add(Interstitial::OnLoaded, [this](const std::string&, const AdInfo&) { OnLoaded(); });
  hooks_.Add(Interstitial::OnDisplayed, [this](const std::string&, const AdInfo& ad) { OnDisplayed(ad); });
  hooks_.Add(Interstitial::OnDisplayFailed,
             [this](const std::string&, const ErrorInfo& error, const AdInfo& ad) { OnDisplayFailed(error, ad); });
  hooks_.Add(Interstitial::OnLoadFailed, [this](const std::string&, const ErrorInfo&) { OnLoadFailed(); });
  hooks_.Add(Interstitial::OnRevenuePaid, [this](const std::string&, const AdInfo& ad) { OnRevenuePaid(ad); });
  hooks_.Add(Interstitial::OnClicked, [this](const std::string&, const AdInfo& ad) { OnClicked(ad); });
  hooks_.Add(Interstitial::OnHidden, [this](const std::string&, const AdInfo& ad) { OnHidden(ad); });
}

void InterstitialService::LoadIntersititial() { Interstitial::Load(_interstitialUnitId); }

void InterstitialService::ShowIntersititial(const std::optional<std::string>& context, const std::string& reward,
                                            std::function<void()> callback, bool isInitialized) {
  auto& data = Data::DataView::Data();
  if (!isInitialized || !data.IsAdActive) {
    Answer(callback);
    return;
  }
  // One ad at a time: the request of the ad on screen keeps its answer and its context.
  if (_interstitialCallback) {
    Answer(callback);
    return;
  }

  // An empty context is replaced by _suffixStaticContext, while an absent one stays absent.
  _suffixContext = (context && context->empty()) ? std::optional<std::string>(_suffixStaticContext) : context;
  _reward = reward.empty() ? "-" : reward;

  const double sinceLast = std::chrono::duration<double>(Platform::Clock::Now() - _lastInterstitial).count();
  // With AdsTime at 30, a request 20 seconds after the last close is answered without an ad; at
  // exactly 30 it passes.
  if (sinceLast < static_cast<double>(data.AdsTime)) {
    Answer(callback);
    return;
  }
  // The starting level itself is still free of ads: with AdsStartsFrom at 5, level 5 is refused
  // and level 6 is the first allowed.
  if (data.CurrentLevel <= data.AdsStartsFrom) {
    Answer(callback);
    return;
  }
  if (Interstitial::IsReady(_interstitialUnitId)) {
    // A missing callback is replaced by an empty function, because an empty _interstitialCallback
    // would mean that no ad is on screen. This and the wait are set before Show, so a report
    // raised during that call finds both.
    _interstitialCallback = callback ? std::move(callback) : [] {};
    closeWait_.Start([this] { OnCloseTimedOut(); });
    Interstitial::Show(_interstitialUnitId);
    // Counted when Show is called, without waiting for the display report.
    ++data.WatchedInterstatialCount;
    return;
  }
  // Nothing was ready: the requester goes on at once, and the load serves a later request.
  Answer(callback);
  LoadIntersititial();
}

// Zero clears the count of failures; any other value adds one failure, whatever its size.
void InterstitialService::OnIntersititialFailCallback(int attemptCount) {
  if (attemptCount == 0) {
    _interstitialRetryAttempt = 0;
    return;
  }
  ++_interstitialRetryAttempt;
  if (_interstitialRetryAttempt < kLoadAttemptsBeforeRetry) return;
  LoadIntersititial();
  _interstitialRetryAttempt = 0;
}

void InterstitialService::OnLoaded() { _interstitialRetryAttempt = 0; }

void InterstitialService::OnLoadFailed() { OnIntersititialFailCallback(1); }

std::optional<std::string> InterstitialService::Context() const { return _suffixContext; }

void InterstitialService::OnDisplayed(const AdInfo& ad) {
  VornBus::Publish(std::make_shared<AdEvents::OnAdDisplayed>(Share(ad), Context(), _reward));
}

// The cool-down is not restarted, since no ad was seen. The wait is stopped first so that the
// time-out cannot count this ad as closed later.
void InterstitialService::OnDisplayFailed(const ErrorInfo& error, const AdInfo& ad) {
  closeWait_.Stop();
  VornBus::Publish(std::make_shared<AdEvents::OnAdDisplayFailed>(Share(ad), Context(), _reward,
                                                                 std::make_shared<const ErrorInfo>(error)));
  AnswerPending();
  LoadIntersititial();
}

void InterstitialService::OnRevenuePaid(const AdInfo& ad) {
  VornBus::Publish(std::make_shared<AdEvents::OnAdRevenuePaid>(Share(ad), Context(), _reward));
}

void InterstitialService::OnClicked(const AdInfo& ad) {
  VornBus::Publish(std::make_shared<AdEvents::OnAdClicked>(Share(ad), Context(), _reward));
}

void InterstitialService::OnHidden(const AdInfo& ad) {
  if (!closeWait_.Stop()) return;  // the close of an ad that has already counted as closed
  VornBus::Publish(std::make_shared<AdEvents::OnAdHidden>(Share(ad), Context(), _reward));
  AfterClose();
}

void InterstitialService::AfterClose() {
  // The cool-down restarts before the answer runs, so a request made from the answer waits for it.
  auto callback = std::exchange(_interstitialCallback, nullptr);
  _lastInterstitial = Platform::Clock::Now();
  Answer(callback);
  LoadIntersititial();
}

// CloseWait has already stopped waiting when it calls this, so a late OnHidden finds nothing to
// stop and returns. No OnAdHidden message is published on this path.
void InterstitialService::OnCloseTimedOut() {
  VornLogger::LogWarning(fmt::format("The interstitial has not closed within {} seconds; it counts as closed.",
                                     closeWait_.TimeoutSeconds()));
  AfterClose();
}

void InterstitialService::AnswerPending() {
  // Dropped before it runs, so the answer may ask for the next ad straight away.
  auto callback = std::exchange(_interstitialCallback, nullptr);
  Answer(callback);
}

// A pending answer is dropped without being run. Stopping the wait keeps its timer, which may
// still fire, from reaching AfterClose.
void InterstitialService::Dispose() {
  hooks_.Clear();
  closeWait_.Stop();
  _interstitialCallback = nullptr;
}

}  // namespace Vorn::SDK::Ad
