#include "Platform/Sdk/Sandbox.h"

#include <optional>
#include <utility>

#include "Platform/Log/Log.h"
#include "Platform/Loop/Player.h"
#include "Platform/Storage/FileSystem.h"
#include "Platform/Storage/Resources.h"

namespace Platform::Sdk {
namespace {

using nlohmann::json;

struct State {
  std::string runFile;           // set by UseFile; survives resets
  std::optional<json> settings;  // the settings in force; loaded on first use
};

State& S() {
  static State s;
  static const bool registered = [] {
    Player::AddResetHandler([] { Sandbox::Reset(); });
    return true;
  }();
  (void)registered;
  return s;
}

json Parse(const std::optional<std::string>& text, const std::string& where) {
  if (!text) return json::object();
  try {
    json j = json::parse(*text);
    if (j.is_object()) return j;
    Log::Error("Sandbox: " + where + " does not hold a JSON object");
  } catch (const std::exception& e) {
    Log::Error("Sandbox: cannot read " + where + ": " + e.what());
  }
  return json::object();
}

json Load() {
  auto& s = S();
  if (!s.runFile.empty()) return Parse(Storage::ReadAllText(s.runFile), s.runFile);
  return Parse(Resources::LoadText("Sandbox"), "the resource Sandbox");
}

const json& Section(const char* name) {
  static const json empty = json::object();
  const json& all = Sandbox::Json();
  auto it = all.find(name);
  return it != all.end() && it->is_object() ? *it : empty;
}

template <class T>
void Read(const json& j, const char* key, T& out) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return;
  try {
    out = it->get<T>();
  } catch (const std::exception& e) {
    Log::Warning(std::string("Sandbox: ignoring \"") + key + "\": " + e.what());
  }
}

template <class E>
void ReadEnum(const json& j, const char* key, E& out, std::initializer_list<std::pair<const char*, E>> names) {
  std::string text;
  Read(j, key, text);
  if (text.empty()) return;
  for (const auto& [name, value] : names) {
    if (text == name) {
      out = value;
      return;
    }
  }
  Log::Warning("Sandbox: unknown value \"" + text + "\" for \"" + key + "\"");
}

void ReadPurchaseOutcome(const json& j, const char* key, PurchaseOutcome& out) {
  ReadEnum(j, key, out,
           {{"success", PurchaseOutcome::Success},
            {"purchasingUnavailable", PurchaseOutcome::PurchasingUnavailable},
            {"existingPurchasePending", PurchaseOutcome::ExistingPurchasePending},
            {"productUnavailable", PurchaseOutcome::ProductUnavailable},
            {"signatureInvalid", PurchaseOutcome::SignatureInvalid},
            {"userCancelled", PurchaseOutcome::UserCancelled},
            {"paymentDeclined", PurchaseOutcome::PaymentDeclined},
            {"duplicateTransaction", PurchaseOutcome::DuplicateTransaction},
            {"unknown", PurchaseOutcome::Unknown},
            {"pending", PurchaseOutcome::Deferred},
            {"forgedReceipt", PurchaseOutcome::ForgedReceipt}});
}

AdFormatSettings ReadFormat(const json& all, const char* name, AdFormatSettings f) {
  auto it = all.find(name);
  if (it == all.end() || !it->is_object()) return f;
  const json& j = *it;
  ReadEnum(j, "load", f.load,
           {{"fill", AdLoadOutcome::Fill}, {"noFill", AdLoadOutcome::NoFill}, {"never", AdLoadOutcome::Never}});
  Read(j, "loadDelay", f.loadDelay);
  ReadEnum(j, "show", f.show,
           {{"watched", AdShowOutcome::Watched},
            {"closedEarly", AdShowOutcome::ClosedEarly},
            {"displayFailed", AdShowOutcome::DisplayFailed}});
  Read(j, "showSeconds", f.showSeconds);
  Read(j, "closedEarlyAfter", f.closedEarlyAfter);
  Read(j, "clicked", f.clicked);
  Read(j, "revenue", f.revenue);
  Read(j, "networkName", f.networkName);
  Read(j, "networkPlacement", f.networkPlacement);
  Read(j, "rewardLabel", f.rewardLabel);
  Read(j, "rewardAmount", f.rewardAmount);
  return f;
}

}  // namespace

bool Sandbox::UseFile(const std::string& path) {
  auto& s = S();
  s.runFile = path;
  if (path.empty()) {
    s.settings.reset();
    return true;
  }
  std::string error;
  const auto text = Storage::ReadAllText(path, &error);
  if (!text) {
    Log::Error("Sandbox: cannot read " + path + (error.empty() ? "" : ": " + error));
    s.settings = json::object();
    return false;
  }
  try {
    json j = json::parse(*text);
    if (!j.is_object()) throw std::runtime_error("not a JSON object");
    s.settings = std::move(j);
    return true;
  } catch (const std::exception& e) {
    Log::Error("Sandbox: cannot read " + path + ": " + e.what());
    s.settings = json::object();
    return false;
  }
}

void Sandbox::Set(nlohmann::json settings) {
  S().settings = settings.is_object() ? std::move(settings) : json::object();
}

void Sandbox::Patch(const nlohmann::json& patch) {
  json merged = Json();
  merged.merge_patch(patch);
  S().settings = std::move(merged);
}

void Sandbox::Reset() { S().settings.reset(); }

const nlohmann::json& Sandbox::Json() {
  auto& s = S();
  if (!s.settings) s.settings = Load();
  return *s.settings;
}

AdsSettings Sandbox::Ads() {
  const json& j = Section("ads");
  AdsSettings a;
  a.banner.revenue = 0.0005;
  a.banner.networkPlacement = "sandbox_banner";
  a.interstitial.networkPlacement = "sandbox_interstitial";
  a.rewarded.showSeconds = 15.0;
  a.rewarded.revenue = 0.02;
  a.rewarded.networkPlacement = "sandbox_rewarded";
  ReadEnum(j, "initialize", a.initialize,
           {{"success", AdsInitOutcome::Success}, {"failure", AdsInitOutcome::Failure}, {"never", AdsInitOutcome::Never}});
  Read(j, "initializeDelay", a.initializeDelay);
  Read(j, "sdkKey", a.sdkKey);
  Read(j, "countryCode", a.countryCode);
  a.banner = ReadFormat(j, "banner", a.banner);
  a.interstitial = ReadFormat(j, "interstitial", a.interstitial);
  a.rewarded = ReadFormat(j, "rewarded", a.rewarded);
  return a;
}

StoreSettings Sandbox::Store() {
  const json& j = Section("store");
  StoreSettings st;
  Read(j, "storeName", st.storeName);
  ReadEnum(j, "initialize", st.initialize,
           {{"success", StoreInitOutcome::Success},
            {"purchasingUnavailable", StoreInitOutcome::PurchasingUnavailable},
            {"noProductsAvailable", StoreInitOutcome::NoProductsAvailable},
            {"appNotKnown", StoreInitOutcome::AppNotKnown},
            {"never", StoreInitOutcome::Never}});
  Read(j, "initializeDelay", st.initializeDelay);
  Read(j, "purchaseDelay", st.purchaseDelay);
  if (auto it = j.find("catalogue"); it != j.end() && it->is_array()) {
    for (const auto& p : *it) {
      if (!p.is_object()) continue;
      StoreProduct product;
      Read(p, "id", product.id);
      Read(p, "price", product.price);
      Read(p, "priceText", product.priceText);
      Read(p, "currency", product.currency);
      Read(p, "title", product.title);
      Read(p, "description", product.description);
      Read(p, "available", product.available);
      if (!product.id.empty()) st.catalogue.push_back(product);
    }
  }
  ReadPurchaseOutcome(j, "purchase", st.purchase);
  if (auto it = j.find("purchaseOutcomes"); it != j.end() && it->is_object()) {
    for (const auto& [id, value] : it->items()) {
      PurchaseOutcome outcome = st.purchase;
      ReadPurchaseOutcome(json{{"v", value}}, "v", outcome);
      st.purchaseOutcomes[id] = outcome;
    }
  }
  Read(j, "owned", st.owned);
  Read(j, "pendingAtStart", st.pendingAtStart);
  Read(j, "restoreSucceeds", st.restoreSucceeds);
  Read(j, "restoreDelay", st.restoreDelay);
  Read(j, "receiptKey", st.receiptKey);
  Read(j, "failuresWithMessage", st.failuresWithMessage);
  return st;
}

RemoteConfigSettings Sandbox::RemoteConfig() {
  const json& j = Section("remoteConfig");
  RemoteConfigSettings r;
  std::string status;
  Read(j, "dependencyStatus", status);
  if (status == "faulted") {
    r.dependencyCheckFaults = true;
  } else {
    ReadEnum(j, "dependencyStatus", r.setupStatus,
             {{"available", SetupStatus::Ready}, {"missing", SetupStatus::Missing}});
  }
  Read(j, "dependencyDelay", r.dependencyDelay);
  ReadEnum(j, "fetch", r.fetch,
           {{"success", FetchOutcome::Success},
            {"failure", FetchOutcome::Failure},
            {"throttled", FetchOutcome::Throttled},
            {"pending", FetchOutcome::Pending},
            {"canceled", FetchOutcome::Canceled}});
  Read(j, "fetchDelay", r.fetchDelay);
  Read(j, "throttledForSeconds", r.throttledForSeconds);
  if (auto it = j.find("values"); it != j.end() && it->is_object()) {
    for (const auto& [key, value] : it->items()) {
      // The server keeps every value as text; numbers and booleans in the file are taken as written.
      r.values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
  }
  return r;
}

AttributionSettings Sandbox::Attribution() {
  const json& j = Section("attribution");
  AttributionSettings a;
  Read(j, "conversionSucceeds", a.conversionSucceeds);
  Read(j, "conversionDelay", a.conversionDelay);
  if (auto it = j.find("conversionData"); it != j.end()) a.conversionData = *it;
  Read(j, "conversionError", a.conversionError);
  return a;
}

SocialSettings Sandbox::Social() {
  const json& j = Section("social");
  SocialSettings s;
  Read(j, "initializeSucceeds", s.initializeSucceeds);
  Read(j, "initializeDelay", s.initializeDelay);
  return s;
}

NotificationSettings Sandbox::Notifications() {
  const json& j = Section("notifications");
  NotificationSettings n;
  ReadEnum(j, "permission", n.permission,
           {{"notDetermined", NotificationPermission::NotDetermined},
            {"denied", NotificationPermission::Denied},
            {"authorized", NotificationPermission::Authorized},
            {"provisional", NotificationPermission::Provisional}});
  Read(j, "grantOnRequest", n.grantOnRequest);
  Read(j, "requestDelay", n.requestDelay);
  return n;
}

CloudSettings Sandbox::Cloud() {
  const json& j = Section("cloud");
  CloudSettings c;
  Read(j, "initializeSucceeds", c.initializeSucceeds);
  Read(j, "initializeDelay", c.initializeDelay);
  return c;
}

}  // namespace Platform::Sdk
