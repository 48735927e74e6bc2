/*
 * Runs the remote-configuration start as a chain of SDK callbacks: check the dependencies, fetch,
 * activate, then write the values into the game state. Each step either starts the next or ends
 * the start through Report, which answers the caller's callback at most once. A timer started
 * alongside the chain can answer first, but it does not stop the chain. A successful fetch also
 * subscribes the handlers at the end, which turn bus messages into analytics events. The key table
 * must be built before the chain begins, since the last step walks it.
 */
#include "Runtime/SDK/Firebase/FirebaseService.h"

#include <cctype>
#include <cstdio>
#include <ctime>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Platform/Sdk/Ads/AdRecords.h"
#include "Platform/Sdk/RemoteConfig/EventAnalytics.h"
#include "Runtime/Data/DataModelJson.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Data/RemoteSecrets.h"
#include "Runtime/Events/FirebaseEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Game/Context/VornContext.h"
#include "Runtime/SDK/Firebase/FirebaseSettings.h"
#include "Runtime/SDK/Firebase/RemoteValueCheck.h"
#include "Runtime/Utils/TimerUtils.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::SDK::Firebase {
namespace {

namespace RC = Platform::Sdk::RemoteConfig;
using Events::VornBus;
using Utils::VornLogger;

// Empty text counts as blank, since the loop then finds nothing to object to. The unsigned char
// matters: std::isspace is undefined for negative values other than EOF, which a plain char can
// give for non-ASCII bytes.
bool IsBlank(const std::string& text) {
  for (unsigned char c : text) {
    if (!std::isspace(c)) return false;
  }
  return true;
}

// "M/d/yyyy h:mm:ss AM", the device culture's default form of a date and time.
std::string FormatWallTime(Platform::Clock::WallTime time) {
  // The parts are in UTC, because gmtime_r does the split. Hours 0 and 12 both leave remainder 0
  // and are shown as 12: 00:05:09 gives "12:05:09 AM", 13:00:00 gives "1:00:00 PM".
  const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
  std::tm parts{};
  gmtime_r(&seconds, &parts);
  const int hour12 = parts.tm_hour % 12 == 0 ? 12 : parts.tm_hour % 12;
  char text[64];
  std::snprintf(text, sizeof text, "%d/%d/%d %d:%02d:%02d %s", parts.tm_mon + 1, parts.tm_mday,
                parts.tm_year + 1900, hour12, parts.tm_min, parts.tm_sec, parts.tm_hour < 12 ? "AM" : "PM");
  return text;
}

}  // namespace

// Wraps a continuation so that it is dropped once the service is gone. The wrapper holds only a
// weak token, so it doesn't prolong the service's life, and it looks at the token before f, whose
// captured this may dangle by then. Pass every callback that captures this to the SDK or the timer
// through here.
template <class F>
auto FirebaseService::WhileAlive(F f) {
  return [token = std::weak_ptr<int>(alive), f = std::move(f)](auto&&... args) {
    if (token.expired()) return;
    f(std::forward<decltype(args)>(args)...);
  };
}

FirebaseService::FirebaseService(std::shared_ptr<FirebaseView> view)
    : FirebaseService(std::move(view), FirebaseSettings::Get().StartTimeoutSeconds) {}

FirebaseService::FirebaseService(std::shared_ptr<FirebaseView> view, double timeoutSeconds)
    : firebaseView(std::move(view)), startTimeoutSeconds(timeoutSeconds) {}

FirebaseService::FirebaseService(Platform::DI::Resolver& resolver)
    : FirebaseService(resolver.Resolve<FirebaseView>()) {}

// The bus was given a bare this, so the handlers must be removed before the members go. A start
// still waiting is not answered from here.
FirebaseService::~FirebaseService() {
  startTimeout.Dispose();
  Unsubscribe();
}

// The callback and the timer are set before the SDK is called, so an early answer finds both in
// place and Report can stop the timer.
void FirebaseService::Initialize(std::function<void(bool)> loadCallback) {
  _loadCallback = std::move(loadCallback);
  // A service that never answers must not hold the start-up for good; unscaled, so a paused game
  // still gets past it.
  startTimeout = Utils::TimerUtils::Delay(static_cast<float>(startTimeoutSeconds), Utils::FrameStage::FrameUpdate,
                                          Utils::TimeKind::UnscaledTime)
                     .OnComplete(WhileAlive([this] { OnStartTimedOut(); }));
  // Without a view the table is empty, and no remote value is written.
  _defaultValues = firebaseView ? firebaseView->DefaultValues() : FirebaseView::Table{};
  // An exception here means no continuation can be relied on to answer, so the start is ended at
  // once instead of waiting for the timer.
  try {
    RC::Dependencies::CheckAndFix(WhileAlive(
        [this](const RC::TaskOutcome& outcome, Platform::Sdk::SetupStatus status) {
          OnDependenciesChecked(outcome, status);
        }));
  } catch (const std::exception& e) {
    VornLogger::LogError(std::string("Could not check the remote configuration's dependencies: ") + e.what());
    Report(false);
  }
}

void FirebaseService::OnDependenciesChecked(const RC::TaskOutcome& outcome, Platform::Sdk::SetupStatus status) {
  if (!outcome.IsCompletedSuccessfully() || status != Platform::Sdk::SetupStatus::Ready) {
    VornLogger::LogError("Could not resolve all remote configuration dependencies.");
    Report(false);
    return;
  }
  RC::Config::FetchAsync(0, WhileAlive([this](const RC::TaskOutcome& fetch) { OnFetched(fetch); }));
  // Collection is switched on without waiting for the fetch, but the handlers below send nothing
  // until _isInitialized is set.
  RC::EventAnalytics::SetAnalyticsCollectionEnabled(true);
}

// The task's outcome only picks the log line. Whether the start goes on is decided by the fetch
// state in the SDK's info, so a change to the flow belongs in the switch.
void FirebaseService::OnFetched(const RC::TaskOutcome& outcome) {
  if (outcome.IsCanceled()) {
    VornLogger::Log("Fetch canceled.");
  } else if (outcome.IsFaulted()) {
    VornLogger::Log("Fetch encountered an error.");
  } else {
    VornLogger::Log("Fetch completed successfully!");
  }

  const RC::ConfigInfo info = RC::Config::Info();
  switch (info.fetchState) {
    // A fetch still pending ends the start as a failure; it is not asked again here.
    case RC::FetchState::Pending:
      Report(false);
      return;
    case RC::FetchState::Failure:
      Report(false);
      if (info.lastFetchFailureReason == RC::FetchFailureReason::Throttled) {
        VornLogger::LogError("Fetch throttled until " + FormatWallTime(info.throttledEndTime));
      } else if (info.lastFetchFailureReason == RC::FetchFailureReason::Error) {
        VornLogger::LogError("Fetch failed for unknown reason");
      }
      return;
    case RC::FetchState::Success:
      break;
  }

  // Events depend on the fetch alone: they flow from here on, even if a value is later refused and
  // the start reports false.
  _isInitialized = true;
  Subscribe();
  RC::Config::ActivateAsync(WhileAlive([this](const RC::TaskOutcome&, bool) { ApplyAndReport(); }));
}

// There are three kinds of result: a value to write, JSON null for "leave the field alone", and an
// empty optional for text that doesn't fit, which makes ApplyAndReport fail the start.
std::optional<nlohmann::json> FirebaseService::ReadRemoteValue(const RC::ConfigValue& value, FieldType type) {
  switch (type) {
    case FieldType::Bool:
      if (auto flag = value.BooleanValue()) return nlohmann::json(*flag);
      return std::nullopt;
    case FieldType::Int:
    case FieldType::Long:
      if (auto number = value.LongValue()) return nlohmann::json(*number);
      return std::nullopt;
    case FieldType::Float:
      if (auto number = value.DoubleValue()) return nlohmann::json(*number);
      return std::nullopt;
    case FieldType::Text:
      return nlohmann::json(value.StringValue());
    case FieldType::IntArray: {
      const std::string text = value.StringValue();
      if (IsBlank(text)) return nlohmann::json();
      nlohmann::json list = nlohmann::json::array();
      std::size_t start = 0;
      // Cuts the text at each comma. For "3,12" the first comma is at 1, giving "3", and start
      // becomes 2; no further comma is found, so the rest, "12", is the last piece. There comma is
      // npos, and substr cuts the oversized length at the end of the text. One piece that is no
      // number rejects the whole list.
      while (true) {
        const std::size_t comma = text.find(',', start);
        const auto number = RC::ConfigValue{text.substr(start, comma - start)}.LongValue();
        if (!number) return std::nullopt;
        list.push_back(*number);
        if (comma == std::string::npos) break;
        start = comma + 1;
      }
      return list;
    }
    case FieldType::Custom: {
      // With exceptions off, bad JSON comes back as a discarded value. The valid text "null"
      // parses to null and so leaves the field as it is.
      nlohmann::json parsed = nlohmann::json::parse(value.StringValue(), nullptr, false);
      if (parsed.is_discarded()) return std::nullopt;
      return parsed;
    }
    case FieldType::Other:
      return nlohmann::json();
  }
  return std::nullopt;
}

void FirebaseService::OnStartTimedOut() {
  // An empty callback means there is nobody left to answer, so the warning would be misleading.
  if (!_loadCallback) return;
  VornLogger::LogWarning("Remote configuration did not answer in time; the start-up goes on with the saved values.");
  Report(false);
}

// Walks the key table, not the remote values: remote keys without an entry are ignored, and
// entries without a remote value keep their field. The first value that doesn't fit ends the walk
// with false; fields written before it keep their new values.
void FirebaseService::ApplyAndReport() {
  const std::map<std::string, RC::ConfigValue> values = RC::Config::AllValues();
  Data::DataModel& data = Data::DataView::Data();
  for (const auto& [key, entry] : _defaultValues) {
    const auto found = values.find(key);
    if (found == values.end()) continue;
    const std::optional<nlohmann::json> read = ReadRemoteValue(found->second, entry.fieldType);
    // Null means "nothing to write" (a blank list, a type not read from remote).
    if (read && read->is_null()) continue;
    // The value itself may be a secret: the lines name the key and the field only.
    if (read) {
      // The range check comes before the write, so a refused value never reaches the game state.
      if (const auto why = CheckRemoteValue(entry.fieldName, *read)) {
        VornLogger::LogError("Remote value of \"" + key + "\" is out of range for field " + entry.fieldName + " (" +
                             *why + "); the saved value is kept");
        Report(false);
        return;
      }
    }
    if (!read || !Data::SetFieldByName(data, entry.fieldName, *read)) {
      VornLogger::LogError("Remote value of \"" + key + "\" does not fit field " + entry.fieldName);
      Report(false);
      return;
    }
    const Data::FieldInfo* field = Data::FindDataModelField(entry.fieldName);
    // Secret fields are also handed to RemoteSecrets, after the write succeeded. Such a field must
    // hold text, as get<std::string>() throws on any other JSON type.
    if (field && field->storage == Data::FieldStorage::Secret) {
      Data::RemoteSecrets::Store(entry.fieldName, read->get<std::string>());
    }
  }
  VornLogger::Log("Remote Data received");
  // Published before the start's callback is answered, and also when the time-out has answered
  // already. The message carries all returned values, not just those in the table.
  VornBus::Publish(Events::FirebaseEvents::ON_REMOTECONFIG_COMPLETE, values);
  Report(true);
}

// Every way the start can end comes through here. The member is emptied before the call, so a
// later Report, or one made from inside the callback, finds nothing to run.
void FirebaseService::Report(bool ok) {
  startTimeout.Dispose();
  auto callback = std::exchange(_loadCallback, nullptr);
  if (callback) callback(ok);
}

// The flag keeps a repeated call from registering the handlers twice, which could send events
// double. A handler added here must be added to Unsubscribe too, or the bus would keep a pointer
// to a destroyed service.
void FirebaseService::Subscribe() {
  if (subscribed) return;
  subscribed = true;
  VornBus::Subscribe(this, &FirebaseService::OnAdRevenuePaid);
  VornBus::Subscribe(this, &FirebaseService::OnLevelStart);
  VornBus::Subscribe(this, &FirebaseService::OnLevelEnd);
  VornBus::Subscribe(this, &FirebaseService::OnPurchased);
  VornBus::Subscribe(this, &FirebaseService::OnResourceChange);
}

void FirebaseService::Unsubscribe() {
  if (!subscribed) return;
  subscribed = false;
  VornBus::Unsubscribe(this, &FirebaseService::OnAdRevenuePaid);
  VornBus::Unsubscribe(this, &FirebaseService::OnLevelStart);
  VornBus::Unsubscribe(this, &FirebaseService::OnLevelEnd);
  VornBus::Unsubscribe(this, &FirebaseService::OnPurchased);
  VornBus::Unsubscribe(this, &FirebaseService::OnResourceChange);
}

void FirebaseService::OnAdRevenuePaid(const std::shared_ptr<Events::AdEvents::OnAdRevenuePaid>& message) {
  // The ad record is read through a pointer, so a message without one is dropped.
  if (!_isInitialized || !message || !message->AdInfo()) return;
  const auto& ad = *message->AdInfo();
  RC::EventAnalytics::LogEvent("ad_impression", {{"ad_platform", std::string(kAdPlatform)},
                                                 {"ad_source", ad.networkName},
                                                 {"ad_unit_name", ad.adUnitId},
                                                 {"ad_format", ad.adFormat},
                                                 {"value", ad.revenue},
                                                 {"currency", std::string("USD")}});
}

void FirebaseService::OnLevelStart(const std::shared_ptr<Events::LevelEvents::OnLevelStart>& message) {
  if (!_isInitialized || !message) return;
  RC::EventAnalytics::LogEvent("LevelStart", {{"level_number", static_cast<long long>(message->LevelNumber())},
                                              {"level_type", message->LevelType()}});
}

void FirebaseService::OnLevelEnd(const std::shared_ptr<Events::LevelEvents::OnLevelEnd>& message) {
  if (!_isInitialized || !message) return;
  // Any result other than Success is sent as "lost".
  const bool won = message->Result == Events::LevelEvents::GameResult::Success;
  RC::EventAnalytics::LogEvent("LevelEnd", {{"level_number", static_cast<long long>(message->LevelNumber())},
                                            {"level_type", message->LevelType()},
                                            {"result", std::string(won ? "win" : "lost")}});
}

void FirebaseService::OnPurchased(const std::shared_ptr<Events::IAPEvents::OnPurchased>& message) {
  // A purchase can opt out of analytics through its own message flag.
  if (!_isInitialized || !message || message->DontSentAnalytics()) return;
  RC::EventAnalytics::LogEvent("in_app_purchase", {{"product_id", message->ProductID()},
                                                   {"price", message->Price()},
                                                   {"currency", message->Currency()},
                                                   {"quantity", 1LL}});
}

void FirebaseService::OnResourceChange(const std::shared_ptr<Events::ResourceEvents::OnChange>& message) {
  if (!_isInitialized || !message) return;
  RC::EventAnalytics::LogEvent("ResourceChange",
                               {{"resource_name", message->ResourceName()},
                                {"change_amount", static_cast<long long>(message->ChangeAmount)},
                                {"balance", static_cast<long long>(message->Balance)},
                                {"context", Context::VornContext::CurrentContext()}});
}

}  // namespace Vorn::SDK::Firebase
