/*
 * Translates bus messages about ads, levels, start-up, sessions and resources into product
 * analytics events and user properties. Initialize starts the client and then subscribes the
 * handlers; each handler builds a JSON parameter set and passes it to Send, which drops it when
 * the client has not been started. The ad handlers share SendAd, which also builds the context
 * text. Level events drive the frame-rate counter as well, and session events use the stored day
 * and the start time taken in Initialize.
 */
#include "Runtime/SDK/Amplitute/AmplituteService.h"

#include <ctime>

#include "Platform/Sdk/Ads/AdRecords.h"
#include "Platform/Sdk/ProductAnalytics/ProductAnalytics.h"
#include "Platform/Time/Clock.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Events/IAPEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Game/Context/VornContext.h"
#include "Runtime/SDK/Amplitute/Parameters.h"
#include "Runtime/Utils/StringUtils.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::SDK::Amplitute {

using Events::AdEvents;
using Events::AppsflyerEvents;
using Events::BootstrapEvents;
using Events::IAPEvents;
using Events::LevelEvents;
using Events::ResourceEvents;
using Events::SessionEvents;
using Events::VornBus;
using nlohmann::ordered_json;

namespace {

// Today's day of the month (1 to 31) in local time.
int LocalDayOfMonth() {
  const std::time_t now = std::chrono::system_clock::to_time_t(Platform::Clock::Now());
  // localtime_r fills this local buffer, so the result does not depend on the static one that
  // localtime shares between callers.
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_mday;
}

}  // namespace

// The counter may be null: level events are then sent with fixed frame-rate values.
AmplituteService::AmplituteService(std::shared_ptr<IAmplituteFpsCounter> fpsCounter)
    : _fpsCounter(std::move(fpsCounter)) {}

AmplituteService::AmplituteService(Platform::DI::Resolver& resolver)
    : AmplituteService(resolver.Resolve<IAmplituteFpsCounter>()) {}

// Without Initialize there are no subscriptions to remove. Otherwise they must go now, because the
// bus holds this object's address.
AmplituteService::~AmplituteService() {
  if (_isInitialized) Unsubscribe();
}

void AmplituteService::Initialize(const std::string& sdkKey, const std::string& /*secretKey*/) {
  if (_isInitialized) return;  // started once per run; a second start would double every event
  _client = &Platform::Sdk::ProductAnalytics::Client::Instance();
  _client->SetLogging(true);
  _client->TrackSessionEvents(true);
  _client->Init(sdkKey);
  // Set before the subscriptions below: messages waiting in the bus are handed over while
  // subscribing, and Send would drop them if the flag were still false.
  _isInitialized = true;
  // Also needed before subscribing, because OnSessionEnd measures its duration from this time.
  _sessionStartTime = Platform::Clock::Now();

  // Steps published before this point wait in the bus and are handed over here.
  VornBus::Subscribe(this, &AmplituteService::OnAdDisplayed);
  VornBus::Subscribe(this, &AmplituteService::OnAdDisplayFailed);
  VornBus::Subscribe(this, &AmplituteService::OnAdClicked);
  VornBus::Subscribe(this, &AmplituteService::OnAdReceivedReward);
  VornBus::Subscribe(this, &AmplituteService::OnAdRevenuePaid);
  VornBus::Subscribe(this, &AmplituteService::OnAdHidden);
  VornBus::Subscribe(this, &AmplituteService::OnLevelStart);
  VornBus::Subscribe(this, &AmplituteService::OnLevelEnd);
  VornBus::Subscribe(this, &AmplituteService::OnConversionDataReceived);
  // This event is subscribed by its name because its handler takes no message from which the type
  // could be told.
  VornBus::Subscribe(IAPEvents::ON_NOADS_PURCHASED, this, &AmplituteService::OnNoAdsPurchased);
  VornBus::Subscribe(this, &AmplituteService::OnBootstrapStep);
  VornBus::Subscribe(this, &AmplituteService::OnSessionStart);
  VornBus::Subscribe(this, &AmplituteService::OnSessionEnd);
  VornBus::Subscribe(this, &AmplituteService::OnResourceChange);
}

// Mirrors the list in Initialize; a handler added there needs its line here too, or the bus keeps
// a pointer to a destroyed object.
void AmplituteService::Unsubscribe() {
  VornBus::Unsubscribe(this, &AmplituteService::OnAdDisplayed);
  VornBus::Unsubscribe(this, &AmplituteService::OnAdDisplayFailed);
  VornBus::Unsubscribe(this, &AmplituteService::OnAdClicked);
  VornBus::Unsubscribe(this, &AmplituteService::OnAdReceivedReward);
  VornBus::Unsubscribe(this, &AmplituteService::OnAdRevenuePaid);
  VornBus::Unsubscribe(this, &AmplituteService::OnAdHidden);
  VornBus::Unsubscribe(this, &AmplituteService::OnLevelStart);
  VornBus::Unsubscribe(this, &AmplituteService::OnLevelEnd);
  VornBus::Unsubscribe(this, &AmplituteService::OnConversionDataReceived);
  VornBus::Unsubscribe(IAPEvents::ON_NOADS_PURCHASED, this, &AmplituteService::OnNoAdsPurchased);
  VornBus::Unsubscribe(this, &AmplituteService::OnBootstrapStep);
  VornBus::Unsubscribe(this, &AmplituteService::OnSessionStart);
  VornBus::Unsubscribe(this, &AmplituteService::OnSessionEnd);
  VornBus::Unsubscribe(this, &AmplituteService::OnResourceChange);
}

bool AmplituteService::CanSend() const { return _client != nullptr && _isInitialized; }

// The single way out for events. A null logPrefix sends without logging; otherwise the parameters
// are logged behind the prefix first. Handlers that do nothing but build parameters can rely on
// the check here and need none of their own.
void AmplituteService::Send(const std::string& eventName, const ordered_json& parameters, const char* logPrefix) {
  if (!CanSend()) return;
  if (logPrefix != nullptr) Utils::VornLogger::Log(std::string(logPrefix) + Utils::StringUtils::DictToLog(parameters));
  _client->LogEvent(eventName, parameters);
}

void AmplituteService::SetUserProperty(const std::string& name, const std::string& value) {
  if (CanSend()) _client->SetUserProperty(name, value);
}

// A string literal passed as the value selects this overload, since pointer to bool is a standard
// conversion and ranks above building a std::string. Text values must therefore be passed as
// std::string.
void AmplituteService::SetUserProperty(const std::string& name, bool value) {
  if (CanSend()) _client->SetUserProperty(name, value);
}

void AmplituteService::SetABTestGroup(const std::string& groupName) {
  SetUserProperty(Parameters::AB_TEST_GROUP, groupName);
}

void AmplituteService::SetBannerClose() { SetUserProperty(Parameters::BANNER_CLOSE, true); }

void AmplituteService::SendEvent(const std::string& eventName, const ordered_json& parameters) {
  Send(eventName, parameters);
}

// ---- ads

void AmplituteService::SendAd(const char* eventName, const Events::AdBaseClass& message, bool withRevenue,
                              const std::string* reason) {
  // Send checks this again; returning here saves building the parameters.
  if (!CanSend()) return;
  std::string context = Context::VornContext::CurrentContext();
  // An unset context adds the separator alone; empty text adds nothing.
  const auto& suffix = message.Context();
  if (!suffix) {
    context += "_";
  } else if (!suffix->empty()) {
    // With a current context of "Main", an unset suffix gives "Main_", the suffix "-" gives
    // "Main_-" and empty text leaves "Main".
    context += "_" + *suffix;
  }
  // Used when the message carries no ad record, so the event still goes out with default field
  // values. It has to stay in scope until Send, because `ad` may refer to it.
  const Platform::Sdk::Ads::AdInfo empty;
  const Platform::Sdk::Ads::AdInfo& ad = message.AdInfo() ? *message.AdInfo() : empty;
  ordered_json parameters;
  parameters[Parameters::CONTEXT] = context;
  parameters[Parameters::PROVIDER] = ad.networkPlacement;
  parameters[Parameters::REWARD] = ad.adUnitId;
  parameters[Parameters::AD_TYPE] = ad.adFormat;
  parameters[Parameters::AD_UNIT_ID] = ad.adUnitId;
  // Optional parameters are left out altogether instead of being sent empty.
  if (reason != nullptr) parameters[Parameters::REASON] = *reason;
  if (withRevenue) parameters[Parameters::REVENUE] = ad.revenue;
  Send(eventName, parameters);
}

void AmplituteService::OnAdDisplayed(const std::shared_ptr<AdEvents::OnAdDisplayed>& message) {
  SendAd(Parameters::AD_SHOW, *message, false);
}

void AmplituteService::OnAdDisplayFailed(const std::shared_ptr<AdEvents::OnAdDisplayFailed>& message) {
  const auto& error = message->errorInfo();
  // A failure without an error record is still reported, just without a reason.
  SendAd(Parameters::AD_FAIL, *message, false, error ? &error->message : nullptr);
}

void AmplituteService::OnAdClicked(const std::shared_ptr<AdEvents::OnAdClicked>& message) {
  // Of the ad events, only this one and AD_PAID carry the revenue.
  SendAd(Parameters::AD_CLICK, *message, true);
}

void AmplituteService::OnAdReceivedReward(const std::shared_ptr<AdEvents::OnAdReceivedReward>& message) {
  SendAd(Parameters::AD_RECEIVE_REWARD, *message, false);
}

void AmplituteService::OnAdRevenuePaid(const std::shared_ptr<AdEvents::OnAdRevenuePaid>& message) {
  SendAd(Parameters::AD_PAID, *message, true);
}

void AmplituteService::OnAdHidden(const std::shared_ptr<AdEvents::OnAdHidden>& message) {
  SendAd(Parameters::AD_COMPLETE, *message, false);
}

// ---- levels

void AmplituteService::OnLevelStart(const std::shared_ptr<LevelEvents::OnLevelStart>& message) {
  if (!CanSend()) return;
  // Recording begins with the next frame and runs until OnLevelEnd reads the values.
  if (_fpsCounter) _fpsCounter->StartFpsRecording();
  ordered_json parameters;
  parameters[Parameters::LEVEL_NUMBER] = message->LevelNumber();
  parameters[Parameters::LEVEL_TYPE] = message->LevelType();
  Send(Parameters::LEVEL_START, parameters, "LevelStart => ");
}

void AmplituteService::OnLevelEnd(const std::shared_ptr<LevelEvents::OnLevelEnd>& message) {
  if (!CanSend()) return;
  // Reading the values also stops the recording, so it is done once per level end. Without a
  // counter the pair matches what the counter returns when it has no sample: 30 and the largest
  // float.
  const auto [average, lowest] = _fpsCounter ? _fpsCounter->GetFpsValues() : std::pair<float, float>{30.0F, 3.4028235e38F};
  ordered_json parameters;
  parameters[Parameters::LEVEL_NUMBER] = message->LevelNumber();
  parameters[Parameters::LEVEL_TYPE] = message->LevelType();
  parameters[Parameters::AVARAGE_FPS] = average;
  parameters[Parameters::LOWEST_FPS] = lowest;
  // Any result other than Success is sent as "lost".
  parameters[Parameters::RESULT] = message->Result == LevelEvents::GameResult::Success ? "win" : "lost";
  Send(Parameters::LEVEL_END, parameters, "LevelEnd => ");
}

// ---- user properties

void AmplituteService::OnConversionDataReceived(
    const std::shared_ptr<AppsflyerEvents::OnConversionDataReceived>& message) {
  // The property name comes from the message itself, so each conversion key becomes a user
  // property of its own.
  SetUserProperty(message->Key(), message->Value());
}

void AmplituteService::OnNoAdsPurchased() { SetUserProperty(Parameters::IS_NO_ADS, true); }

// ---- start-up, sessions, resources

void AmplituteService::OnBootstrapStep(const std::shared_ptr<BootstrapEvents::OnStep>& message) {
  ordered_json parameters;
  parameters[Parameters::BOOTSTRAP_STEP_NB] = message->StepNumber();
  parameters[Parameters::BOOTSTRAP_STEP_NAME] = message->StepName();
  parameters[Parameters::DURATION] = message->Duration();
  Send(Parameters::BOOTSTRAP, parameters, "Bootstrap => ");
}

void AmplituteService::OnSessionStart(const std::shared_ptr<SessionEvents::OnSessionStart>& message) {
  // Checked before the stored day is touched: a session that cannot be sent must not use up the
  // first-of-the-day mark.
  if (!CanSend()) return;
  auto& data = Data::DataView::Data();
  const int today = LocalDayOfMonth();
  // With 14 stored and today the 15th, the session counts as the day's first and 15 is stored;
  // another session on the 15th then finds a match and is not the first. The result is kept in a
  // member because OnSessionEnd sends it again.
  if (data.PreviousDayIndex == today) {
    _isFirstSessionOfTheDay = false;
  } else {
    data.PreviousDayIndex = today;
    _isFirstSessionOfTheDay = true;
  }
  ordered_json parameters;
  parameters[Parameters::FIRST_DAILY_SESSION] = _isFirstSessionOfTheDay;
  parameters[Parameters::SESSION_ID] = message->SessionID();
  Send(Parameters::SESSION_START, parameters, "SessionStart => ");
}

void AmplituteService::OnSessionEnd(const std::shared_ptr<SessionEvents::OnSessionEnd>& message) {
  if (!CanSend()) return;
  // Seconds on the wall clock since Initialize, with fractions, so a change of the device clock
  // during the run shows up in the value.
  const std::chrono::duration<double> duration = Platform::Clock::Now() - _sessionStartTime;
  ordered_json parameters;
  parameters[Parameters::FIRST_DAILY_SESSION] = _isFirstSessionOfTheDay;
  parameters[Parameters::SESSION_ID] = message->SessionID();
  parameters[Parameters::SESSION_DURATION] = duration.count();
  parameters[Parameters::GAME_CONTEXT] = Context::VornContext::CurrentContext();
  Send(Parameters::SESSION_END, parameters, "SessionEnd => ");
  // Called after Send, so that the session-end event is already logged when the upload is
  // requested.
  _client->UploadEvents();
}

void AmplituteService::OnResourceChange(const std::shared_ptr<ResourceEvents::OnChange>& message) {
  ordered_json parameters;
  parameters[Parameters::RESOURCE_NAME] = message->ResourceName();
  parameters[Parameters::CHANGE_AMOUNT] = message->ChangeAmount;
  parameters[Parameters::BALANCE] = message->Balance;
  // The game context is read when the message is handled, not when the resource changed; the two
  // can differ for a message that waited in the bus.
  parameters[Parameters::CONTEXT] = Context::VornContext::CurrentContext();
  Send(Parameters::RESOURCE_CHANGE, parameters, "ResourceChange => ");
}

}  // namespace Vorn::SDK::Amplitute
