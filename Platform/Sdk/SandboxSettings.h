#pragma once
// Typed views of the sandbox settings, one record per SDK stand-in. The member defaults are the
// built-in values that apply where the settings leave a field out.

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Platform::Sdk {

// ---- ads mediation ("ads") ----

enum class AdsInitOutcome { Success, Failure, Never };
enum class AdLoadOutcome { Fill, NoFill, Never };
enum class AdShowOutcome { Watched, ClosedEarly, DisplayFailed };

struct AdFormatSettings {
  AdLoadOutcome load = AdLoadOutcome::Fill;  // "fill", "noFill", "never" (the load never answers)
  double loadDelay = 1.0;                    // seconds from the load to its report
  AdShowOutcome show = AdShowOutcome::Watched;  // "watched", "closedEarly", "displayFailed"
  double showSeconds = 5.0;                  // time on screen when watched to the end
  double closedEarlyAfter = 2.0;             // time on screen when closed early
  bool clicked = false;                      // the player taps the ad while it is on screen
  double revenue = 0.01;                     // revenue of one impression, in USD
  std::string networkName = "SandboxNetwork";
  std::string networkPlacement = "sandbox_placement";
  std::string rewardLabel = "reward";        // rewarded only
  int rewardAmount = 1;
};

struct AdsSettings {
  AdsInitOutcome initialize = AdsInitOutcome::Success;  // "success", "failure", "never"
  double initializeDelay = 0.5;
  std::string sdkKey;  // the key the SDK takes from its own settings when none is set in code
  std::string countryCode = "US";
  AdFormatSettings banner;
  AdFormatSettings interstitial;
  AdFormatSettings rewarded;
};

// ---- store purchasing ("store") ----

enum class StoreInitOutcome { Success, PurchasingUnavailable, NoProductsAvailable, AppNotKnown, Never };
enum class PurchaseOutcome {
  Success,
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Unknown,
  Deferred,       // "pending": waits for approval; the store hands it over at a later start
  ForgedReceipt,  // "forgedReceipt": goes through with a receipt the store did not sign
};

struct StoreProduct {
  std::string id;
  double price = 0.99;
  std::string priceText = "$0.99";
  std::string currency = "USD";
  std::string title;
  std::string description;
  bool available = true;
};

struct StoreSettings {
  std::string storeName = "GooglePlay";
  StoreInitOutcome initialize = StoreInitOutcome::Success;  // "success", "purchasingUnavailable", ...
  double initializeDelay = 0.5;
  double purchaseDelay = 1.0;
  std::vector<StoreProduct> catalogue;
  PurchaseOutcome purchase = PurchaseOutcome::Success;      // outcome of every purchase ...
  std::map<std::string, PurchaseOutcome> purchaseOutcomes;  // ... unless named here by product id
  std::vector<std::string> owned;           // non-consumables the account owns already (restore)
  std::vector<std::string> pendingAtStart;  // purchases handed over again when the store starts
  bool restoreSucceeds = true;
  double restoreDelay = 0.5;
  std::string receiptKey;  // the key the store signs its receipts with
  bool failuresWithMessage = true;  // failures come through the listener's forms with a message
};

// ---- remote configuration and event analytics ("remoteConfig") ----

enum class SetupStatus { Ready, Missing };  // whether what the SDK needs is on the device
enum class FetchOutcome { Success, Failure, Throttled, Pending, Canceled };

struct RemoteConfigSettings {
  SetupStatus setupStatus = SetupStatus::Ready;
  bool dependencyCheckFaults = false;  // the check itself ends with an error
  double dependencyDelay = 0.1;
  FetchOutcome fetch = FetchOutcome::Success;  // "success", "failure", "throttled", "pending", "canceled"
  double fetchDelay = 0.5;
  double throttledForSeconds = 3600;
  std::map<std::string, std::string> values;  // what the server holds, as texts
};

// ---- attribution ("attribution") ----

struct AttributionSettings {
  bool conversionSucceeds = true;
  double conversionDelay = 1.0;
  // What the conversion report carries: any JSON value, dumped; a text goes over as it stands (so a
  // run can send malformed data).
  nlohmann::json conversionData = {{"af_status", "Organic"}, {"is_first_launch", true}};
  std::string conversionError = "conversion data unavailable";
};

// ---- social SDK ("social") ----

struct SocialSettings {
  bool initializeSucceeds = true;
  double initializeDelay = 0.3;
};

// ---- native notifications and review ("notifications") ----

enum class NotificationPermission { NotDetermined, Denied, Authorized, Provisional };

struct NotificationSettings {
  NotificationPermission permission = NotificationPermission::Authorized;
  bool grantOnRequest = true;  // what the player answers when asked
  double requestDelay = 0.5;
};

// ---- cloud-services core ("cloud") ----

struct CloudSettings {
  bool initializeSucceeds = true;
  double initializeDelay = 0.2;
};

}  // namespace Platform::Sdk
