/*
 * Records attribution calls in the call log and writes the accepted ones as JSON lines to one
 * file. InitSDK must come before StartSDK, which queues the conversion report for the listener;
 * events and ad revenue are written only once started. The purchase connector has its own
 * sequence: Build, then StartObservingTransactions, after which completed store transactions are
 * written without further calls. Tracker and connector share one state object, which Reset
 * replaces.
 */
#include "Platform/Sdk/Attribution/Attribution.h"

#include "Platform/Log/Log.h"
#include "Platform/Loop/Player.h"
#include "Platform/Sdk/AnalyticsFile.h"
#include "Platform/Sdk/CallLog.h"
#include "Platform/Sdk/Delivery.h"
#include "Platform/Sdk/Sandbox.h"
#include "Platform/Sdk/Store/Store.h"

namespace Platform::Sdk::Attribution {
namespace {

// Shared by Tracker and PurchaseConnector. The listener is a plain pointer and is not owned here;
// purchaseHandler is 0 while no store handler is registered.
struct State {
  int generation = 0;
  ConversionListener* listener = nullptr;
  std::string appId;
  bool initialized = false;
  bool started = false;
  bool connectorBuilt = false;
  bool logSubscriptions = false;
  bool logInAppPurchases = false;
  int purchaseHandler = 0;
};

State& S() {
  static State s;
  static const bool registered = [] {
    Player::AddResetHandler([] { Tracker::Reset(); });
    return true;
  }();
  (void)registered;
  return s;
}

// Starts from an explicit object so that an empty map is written as {} and not as null.
nlohmann::ordered_json ToJson(const TextMap& map) {
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  for (const auto& [k, v] : map) j[k] = v;
  return j;
}

}  // namespace

void Tracker::InitSDK(const std::string& devKey, const std::string& appId, ConversionListener* listener) {
  CallLog::Record("Attribution", "InitSDK", {devKey.empty() ? "" : "<key>", appId});
  auto& s = S();
  // The listener must outlive its registration: its owner calls RemoveListener before going away.
  // A later InitSDK replaces it.
  s.listener = listener;
  s.appId = appId;
  s.initialized = true;
}

void Tracker::StartSDK() {
  CallLog::Record("Attribution", "StartSDK");
  auto& s = S();
  // A second start would write another start record and queue a second conversion report.
  if (!s.initialized || s.started) {
    Platform::Log::Warning("Attribution: StartSDK ignored (not initialized, or started already)");
    return;
  }
  s.started = true;
  AppendAnalyticsRecord(kFileName, {{"kind", "start"}, {"appId", s.appId}});
  const auto settings = Sandbox::Attribution();
  // Captured so that a report queued before a Reset is recognised as stale and dropped.
  const int generation = s.generation;
  Deliver(settings.conversionDelay, [generation, settings] {
    auto& st = S();
    // The listener is read at delivery and not captured, so one removed during the delay isn't
    // called, and one set meanwhile gets the report.
    if (st.generation != generation || !st.listener) return;
    if (settings.conversionSucceeds) {
      CallLog::RecordCallback("Attribution", "onConversionDataSuccess");
      // A text in the settings is handed over as it stands, so a run can send what no JSON value dumps to.
      const auto& data = settings.conversionData;
      st.listener->onConversionDataSuccess(data.is_string() ? data.get<std::string>() : data.dump());
    } else {
      CallLog::RecordCallback("Attribution", "onConversionDataFail");
      st.listener->onConversionDataFail(settings.conversionError);
    }
  });
}

bool Tracker::IsStarted() { return S().started; }

void Tracker::RemoveListener(const ConversionListener* listener) {
  // Comparing first keeps an old owner's departure from detaching the listener that replaced its
  // own.
  if (S().listener == listener) S().listener = nullptr;
}

void Tracker::LogAdRevenue(const AdRevenueData& data, const TextMap& additional) {
  CallLog::Record("Attribution", "LogAdRevenue", {data.monetizationNetwork, std::to_string(data.eventRevenue)});
  // The call log above keeps the call even before the start, but the file gets nothing.
  if (!S().started) return;
  AppendAnalyticsRecord(kFileName, {{"kind", "ad_revenue"},
                                    {"monetizationNetwork", data.monetizationNetwork},
                                    {"mediationNetwork", data.mediationNetwork},
                                    {"currency", data.currencyIso4217Code},
                                    {"revenue", data.eventRevenue},
                                    {"additional", ToJson(additional)}});
}

void Tracker::SendEvent(const std::string& name, const TextMap& values) {
  CallLog::Record("Attribution", "SendEvent", {name});
  if (!S().started) return;
  AppendAnalyticsRecord(kFileName, {{"kind", "event"}, {"name", name}, {"values", ToJson(values)}});
}

nlohmann::json Tracker::ParseJson(const std::string& text) {
  // With exceptions turned off, bad text gives a discarded value, which is not an object and so
  // becomes null. Valid JSON of another kind, such as [1], becomes null too.
  auto j = nlohmann::json::parse(text, nullptr, false);
  return j.is_object() ? j : nlohmann::json();
}

// The full Platform::Log is needed because inside Tracker the plain name Log means this method.
void Tracker::Log(const std::string& tag, const std::string& text) { Platform::Log::Info("Attribution " + tag + ": " + text); }

void Tracker::Reset() {
  auto& s = S();
  // Kept across the wipe, or a conversion report from before the reset could match the fresh
  // state.
  const int generation = s.generation + 1;
  s = State{};
  s.generation = generation;
}

void PurchaseConnector::Init(ConnectorStore store) {
  // The store choice is recorded and has no other effect here.
  CallLog::Record("Attribution", "PurchaseConnector.Init", {store == ConnectorStore::Google ? "Google" : "OtherStore"});
}

void PurchaseConnector::SetIsSandbox(bool sandbox) {
  CallLog::Record("Attribution", "PurchaseConnector.SetIsSandbox", {sandbox ? "true" : "false"});
}

void PurchaseConnector::SetAutoLogPurchaseRevenue(bool subscriptions, bool inAppPurchases) {
  CallLog::Record("Attribution", "PurchaseConnector.SetAutoLogPurchaseRevenue",
                  {subscriptions ? "true" : "false", inAppPurchases ? "true" : "false"});
  // The transaction handler reads these flags at each purchase, so changing them also affects
  // observing that has already begun. Both start as false, which logs no purchases.
  S().logSubscriptions = subscriptions;
  S().logInAppPurchases = inAppPurchases;
}

void PurchaseConnector::Build() {
  CallLog::Record("Attribution", "PurchaseConnector.Build");
  S().connectorBuilt = true;
}

void PurchaseConnector::StartObservingTransactions() {
  CallLog::Record("Attribution", "PurchaseConnector.StartObservingTransactions");
  auto& s = S();
  // Without Build this does nothing. The handler check stops a repeated call from registering
  // twice, which would write each purchase twice.
  if (!s.connectorBuilt || s.purchaseHandler) return;
  s.purchaseHandler = Store::Purchasing::OnTransactionCompleted.Add([](const Store::Product& product) {
    const bool subscription = product.definition.type == Store::ProductType::Subscription;
    // Subscriptions follow their own flag and other product types follow the in-app one. With
    // subscriptions true and inAppPurchases false, a consumable is skipped and a subscription is
    // written.
    if (subscription ? !S().logSubscriptions : !S().logInAppPurchases) return;
    AppendAnalyticsRecord(Tracker::kFileName, {{"kind", "purchase"},
                                               {"productId", product.definition.id},
                                               {"transactionId", product.transactionID},
                                               {"price", product.metadata.localizedPrice},
                                               {"currency", product.metadata.isoCurrencyCode}});
  });
}

bool PurchaseConnector::IsObserving() { return S().purchaseHandler != 0; }

}  // namespace Platform::Sdk::Attribution
