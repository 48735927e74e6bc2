/*
 * Records what a shared analytics client is told, through a single gate. The public methods write
 * to the call log whether or not the client has started, then hand a record to Add, which drops it
 * before Init and otherwise appends it to the file and keeps it in memory.
 */
#include "Platform/Sdk/ProductAnalytics/ProductAnalytics.h"

#include "Platform/Log/Log.h"
#include "Platform/Loop/Player.h"
#include "Platform/Sdk/AnalyticsFile.h"
#include "Platform/Sdk/CallLog.h"

namespace Platform::Sdk::ProductAnalytics {

Client& Client::Instance() {
  static Client client;
  static const bool registered = [] {
    Player::AddResetHandler([] { Client::Reset(); });
    return true;
  }();
  (void)registered;
  return client;
}

void Client::SetLogging(bool enabled) {
  CallLog::Record("ProductAnalytics", "SetLogging", {enabled ? "true" : "false"});
  logging_ = enabled;
}

void Client::TrackSessionEvents(bool enabled) {
  CallLog::Record("ProductAnalytics", "TrackSessionEvents", {enabled ? "true" : "false"});
  trackSessions_ = enabled;
}

void Client::Init(const std::string& apiKey) {
  // The key is a secret: the record only says whether one was given.
  CallLog::Record("ProductAnalytics", "Init", {apiKey.empty() ? "" : "<key>"});
  if (initialized_) return;
  initialized_ = true;
  // initialized_ has to be set before this, or Add would drop the record. TrackSessionEvents must
  // likewise be called before Init for a session_start to appear; a repeated Init adds none.
  if (trackSessions_) Add({"event", "session_start", nlohmann::ordered_json::object()});
}

bool Client::IsInitialized() const { return initialized_; }

void Client::LogEvent(const std::string& name, const nlohmann::ordered_json& properties) {
  CallLog::Record("ProductAnalytics", "LogEvent", {name});
  Add({"event", name, properties});
}

void Client::SetUserProperty(const std::string& name, const std::string& value) {
  CallLog::Record("ProductAnalytics", "SetUserProperty", {name, value});
  Add({"user_property", name, value});
}

void Client::SetUserProperty(const std::string& name, bool value) {
  CallLog::Record("ProductAnalytics", "SetUserProperty", {name, value ? "true" : "false"});
  // The value stays a JSON boolean in the record, while the call log holds it as text.
  Add({"user_property", name, value});
}

void Client::UploadEvents() {
  CallLog::Record("ProductAnalytics", "UploadEvents");
  // An upload is only another record; the ones before it stay in memory.
  Add({"upload", "", nullptr});
}

std::vector<Record> Client::Records() const { return records_.Items(); }

// Assigns into the existing object, so references obtained from Instance stay valid. The logging
// and session switches return to off along with the records.
void Client::Reset() { Instance() = Client{}; }

void Client::Add(Record record) {
  if (!initialized_) return;  // nothing is queued before the start
  if (logging_) Log::Info("ProductAnalytics: " + record.kind + " " + record.name);
  AppendAnalyticsRecord(kFileName, {{"kind", record.kind}, {"name", record.name}, {"value", record.value}});
  // The move comes last because the log line and the file entry above still read the record's
  // fields.
  records_.Add(std::move(record));
}

}  // namespace Platform::Sdk::ProductAnalytics
