#include "Platform/Sdk/Store/Store.h"

#include <algorithm>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "Platform/Log/Log.h"
#include "Platform/Loop/Player.h"
#include "Platform/Sdk/CallLog.h"
#include "Platform/Sdk/Delivery.h"
#include "Platform/Sdk/Sandbox.h"
#include "Platform/Sdk/Store/Receipt.h"
#include "Platform/Storage/FileSystem.h"

namespace Platform::Sdk::Store {
namespace {

using nlohmann::json;

// A purchase the store holds until the game confirms it.
struct Transaction {
  std::string productId;
  std::string transactionId;
  std::string receipt;
};

// What the store keeps for the player's account across runs: the file "SandboxStore.json" in the
// persistent data folder, rewritten whole after every change.
struct Account {
  int transactions = 0;                // ids handed out so far
  std::vector<Transaction> pending;    // paid, not yet confirmed: handed over again at every start
  std::set<std::string> owned;         // non-consumables bought
  std::set<std::string> seeded;        // "pendingAtStart" ids already turned into transactions
};

struct State {
  int generation = 0;
  StoreListener* listener = nullptr;
  bool starting = false;
  bool initialized = false;
  std::vector<Product> products;
  std::optional<Account> account;  // read from its file on first use
  bool purchaseInProgress = false;
  StoreConnection controller;
  StoreExtensions extensions;
  GoogleStoreExtensions googleStore;
  OtherStoreExtensions otherStore;
};

State& S() {
  static State s;
  static const bool registered = [] {
    Player::AddResetHandler([] { Purchasing::Reset(); });
    return true;
  }();
  (void)registered;
  return s;
}

Account ReadAccount() {
  Account account;
  const auto text = Storage::ReadAllText(Purchasing::AccountFilePath());
  if (!text) return account;
  const auto j = json::parse(*text, nullptr, false);
  if (!j.is_object()) {
    Log::Error("Store: the account file is not a JSON object; starting a fresh account");
    return account;
  }
  account.transactions = j.value("transactions", 0);
  for (const auto& t : j.value("pending", json::array())) {
    if (t.is_object()) account.pending.push_back({t.value("productId", ""), t.value("transactionId", ""), t.value("receipt", "")});
  }
  for (const auto& id : j.value("owned", json::array())) if (id.is_string()) account.owned.insert(id.get<std::string>());
  for (const auto& id : j.value("seeded", json::array())) if (id.is_string()) account.seeded.insert(id.get<std::string>());
  return account;
}

Account& TheAccount() {
  auto& s = S();
  if (!s.account) s.account = ReadAccount();
  return *s.account;
}

void SaveAccount() {
  const Account& account = TheAccount();
  json pending = json::array();
  for (const auto& t : account.pending) {
    pending.push_back({{"productId", t.productId}, {"transactionId", t.transactionId}, {"receipt", t.receipt}});
  }
  const json j{{"transactions", account.transactions},
               {"pending", pending},
               {"owned", account.owned},
               {"seeded", account.seeded}};
  std::string error;
  if (!Storage::WriteAllTextAtomic(Purchasing::AccountFilePath(), j.dump(2), &error)) {
    Log::Error("Store: could not write the account file: " + error);
  }
}

// Reports to the listener; dropped when the store is reset meanwhile.
void Later(double seconds, std::function<void()> report, bool needsListener = true) {
  const int generation = S().generation;
  Deliver(seconds, [generation, needsListener, report = std::move(report)] {
    if (S().generation == generation && (S().listener || !needsListener)) report();
  });
}

Product* Find(const std::string& id) {
  auto& products = S().products;
  auto it = std::find_if(products.begin(), products.end(), [&](const Product& p) { return p.definition.id == id; });
  return it == products.end() ? nullptr : &*it;
}

PurchaseFailureReason ToReason(PurchaseOutcome outcome) {
  switch (outcome) {
    case PurchaseOutcome::PurchasingUnavailable: return PurchaseFailureReason::PurchasingUnavailable;
    case PurchaseOutcome::ExistingPurchasePending: return PurchaseFailureReason::ExistingPurchasePending;
    case PurchaseOutcome::ProductUnavailable: return PurchaseFailureReason::ProductUnavailable;
    case PurchaseOutcome::SignatureInvalid: return PurchaseFailureReason::SignatureInvalid;
    case PurchaseOutcome::UserCancelled: return PurchaseFailureReason::UserCancelled;
    case PurchaseOutcome::PaymentDeclined: return PurchaseFailureReason::PaymentDeclined;
    case PurchaseOutcome::DuplicateTransaction: return PurchaseFailureReason::DuplicateTransaction;
    default: return PurchaseFailureReason::Unknown;
  }
}

bool IsOwned(const Product& p) {
  if (p.definition.type == ProductType::Consumable) return false;
  const auto owned = Sandbox::Store().owned;
  return TheAccount().owned.count(p.definition.id) ||
         std::find(owned.begin(), owned.end(), p.definition.id) != owned.end();
}

// A product the account holds a purchase of, which the game did not register.
Product Unregistered(const std::string& id) {
  Product product;
  product.definition.id = id;
  return product;
}

// A new transaction of `product` with its receipt, signed with the store's key (or, forged, with
// another one).
Transaction NewTransaction(const Product& product, bool forged = false) {
  Account& account = TheAccount();
  Transaction t;
  t.productId = product.definition.id;
  t.transactionId = "sandbox-transaction-" + std::to_string(++account.transactions);
  const std::string key = Sandbox::Store().receiptKey;
  t.receipt = SignReceipt({Purchasing::SelectedStoreName(), t.transactionId, t.productId}, forged ? key + "-forged" : key);
  return t;
}

void Forget(const std::string& transactionId) {
  auto& pending = TheAccount().pending;
  const auto before = pending.size();
  std::erase_if(pending, [&](const Transaction& t) { return t.transactionId == transactionId; });
  if (pending.size() != before) SaveAccount();
}

// Gives the listener a purchase; a pending answer keeps it until confirmed.
void Hand(Product& product, const Transaction& t) {
  product.hasReceipt = true;
  product.transactionID = t.transactionId;
  product.receipt = t.receipt;
  CallLog::RecordCallback("Store", "ProcessPurchase", {product.definition.id, product.transactionID});
  const Product delivered = product;
  const Purchase args{delivered};
  if (S().listener->ProcessPurchase(args) == PurchaseResult::Complete) Forget(t.transactionId);
}

void ReportFailure(const Product& product, PurchaseFailureReason reason, const std::string& message) {
  CallLog::RecordCallback("Store", "OnPurchaseFailed", {product.definition.id, ToString(reason)});
  if (Sandbox::Store().failuresWithMessage) {
    S().listener->OnPurchaseFailed(product, PurchaseFailureDescription{product.definition.id, reason, message});
  } else {
    S().listener->OnPurchaseFailed(product, reason);
  }
}

void FailPurchase(const std::string& id, PurchaseFailureReason reason, const std::string& message) {
  Later(0, [id, reason, message] {
    Product unknown;
    unknown.definition.id = id;
    Product* product = Find(id);
    ReportFailure(product ? *product : unknown, reason, message);
  });
}

void Restore(const char* family, RestoreCallback done) {
  CallLog::Record("Store", std::string(family) + ".RestoreTransactions");
  const auto settings = Sandbox::Store();
  const bool success = S().initialized && settings.restoreSucceeds;
  Later(settings.restoreDelay, [success, done] {
    if (success) {
      for (auto& product : S().products) {
        if (!IsOwned(product)) continue;
        // A restored purchase is a new transaction of an owned product; nothing to confirm.
        Transaction t = NewTransaction(product);
        SaveAccount();
        Hand(product, t);
      }
    }
    CallLog::RecordCallback("Store", "RestoreTransactions", {success ? "true" : "false"});
    if (done) done(success, success ? "" : "Restore failed");
  }, false);
}

}  // namespace

const char* ToString(InitializationFailureReason reason) {
  switch (reason) {
    case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
    case InitializationFailureReason::AppNotKnown: return "AppNotKnown";
  }
  return "Unknown";
}

const char* ToString(PurchaseFailureReason reason) {
  switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
    case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
    case PurchaseFailureReason::UserCancelled: return "UserCancelled";
    case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
    case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
    case PurchaseFailureReason::Unknown: return "Unknown";
  }
  return "Unknown";
}

std::string Purchasing::SelectedStoreName() { return Sandbox::Store().storeName; }

std::string Purchasing::AccountFilePath() {
  return Storage::Combine(Storage::PersistentDataPath(), "SandboxStore.json");
}

void Purchasing::Initialize(StoreListener* listener, const StoreConfiguration& configuration) {
  std::string ids;
  for (const auto& p : configuration.products) ids += (ids.empty() ? "" : ",") + p.id;
  CallLog::Record("Store", "Initialize", {ids});
  auto& s = S();
  if (!listener || s.starting || s.initialized) {
    Log::Warning("Store: Initialize ignored (no listener, or already started)");
    return;
  }
  s.listener = listener;
  s.starting = true;
  const auto settings = Sandbox::Store();
  if (settings.initialize == StoreInitOutcome::Never) return;

  // A registered product the catalogue does not sell is missing from the started store.
  std::vector<Product> products;
  for (const auto& definition : configuration.products) {
    auto it = std::find_if(settings.catalogue.begin(), settings.catalogue.end(),
                           [&](const StoreProduct& p) { return p.id == definition.id; });
    if (it == settings.catalogue.end()) continue;
    Product product;
    product.definition = definition;
    product.metadata = {it->priceText, it->price, it->currency, it->title, it->description};
    product.availableToPurchase = it->available;
    products.push_back(product);
  }
  const bool anyAvailable =
      std::any_of(products.begin(), products.end(), [](const Product& p) { return p.availableToPurchase; });

  std::optional<InitializationFailureReason> failure;
  switch (settings.initialize) {
    case StoreInitOutcome::PurchasingUnavailable: failure = InitializationFailureReason::PurchasingUnavailable; break;
    case StoreInitOutcome::NoProductsAvailable: failure = InitializationFailureReason::NoProductsAvailable; break;
    case StoreInitOutcome::AppNotKnown: failure = InitializationFailureReason::AppNotKnown; break;
    default:
      if (!anyAvailable) failure = InitializationFailureReason::NoProductsAvailable;
  }

  Later(settings.initializeDelay, [failure, products, withMessage = settings.failuresWithMessage] {
    auto& st = S();
    st.starting = false;
    if (failure) {
      CallLog::RecordCallback("Store", "OnInitializeFailed", {ToString(*failure)});
      if (withMessage) {
        st.listener->OnInitializeFailed(*failure, std::string("Sandbox store: ") + ToString(*failure));
      } else {
        st.listener->OnInitializeFailed(*failure);
      }
      return;
    }
    st.initialized = true;
    st.products = products;
    CallLog::RecordCallback("Store", "OnInitialized");
    st.listener->OnInitialized(st.controller, st.extensions);
    // Purchases made outside the app join the account's held purchases once.
    Account& account = TheAccount();
    bool seeded = false;
    for (const auto& id : Sandbox::Store().pendingAtStart) {
      if (account.seeded.count(id)) continue;
      account.seeded.insert(id);
      Product* p = Find(id);
      account.pending.push_back(NewTransaction(p ? *p : Unregistered(id)));
      if (p && p->definition.type != ProductType::Consumable) account.owned.insert(id);
      seeded = true;
    }
    if (seeded) SaveAccount();  // a start that changed nothing writes nothing
    // Every purchase the store still holds is handed over again once it has started, also of products
    // this build no longer registers.
    const int generation = st.generation;
    const std::vector<Transaction> held = account.pending;
    for (const auto& t : held) {
      if (S().generation != generation || !st.listener) return;
      Product unregistered = Unregistered(t.productId);
      Product* p = Find(t.productId);
      Hand(p ? *p : unregistered, t);
    }
  });
}

bool Purchasing::IsInitialized() { return S().initialized; }

void Purchasing::Reset() {
  auto& s = S();
  const int generation = s.generation + 1;
  s = State{};
  s.generation = generation;
  OnTransactionCompleted.Clear();
}

Product* StoreConnection::WithId(const std::string& id) { return Find(id); }

const std::vector<Product>& StoreConnection::All() const { return S().products; }

void StoreConnection::InitiatePurchase(const Product& product) { InitiatePurchase(product.definition.id); }

void StoreConnection::InitiatePurchase(const std::string& productId) {
  CallLog::Record("Store", "InitiatePurchase", {productId});
  auto& s = S();
  Product* product = Find(productId);
  if (!s.initialized) return FailPurchase(productId, PurchaseFailureReason::PurchasingUnavailable, "Store not started");
  if (!product || !product->availableToPurchase) {
    return FailPurchase(productId, PurchaseFailureReason::ProductUnavailable, "Product unavailable");
  }
  if (s.purchaseInProgress) {
    return FailPurchase(productId, PurchaseFailureReason::ExistingPurchasePending, "A purchase is in progress");
  }
  if (IsOwned(*product)) {
    return FailPurchase(productId, PurchaseFailureReason::DuplicateTransaction, "Item already owned");
  }
  const auto settings = Sandbox::Store();
  auto it = settings.purchaseOutcomes.find(productId);
  const PurchaseOutcome outcome = it != settings.purchaseOutcomes.end() ? it->second : settings.purchase;
  s.purchaseInProgress = true;
  Later(settings.purchaseDelay, [productId, outcome] {
    auto& st = S();
    st.purchaseInProgress = false;
    Product* p = Find(productId);
    if (!p) return;
    const bool paid = outcome == PurchaseOutcome::Success || outcome == PurchaseOutcome::ForgedReceipt ||
                      outcome == PurchaseOutcome::Deferred;
    if (!paid) return ReportFailure(*p, ToReason(outcome), ToString(ToReason(outcome)));
    // The payment is on the account before the game hears of it, so a run that dies now gets it at
    // the next start.
    Account& account = TheAccount();
    const Transaction t = NewTransaction(*p, outcome == PurchaseOutcome::ForgedReceipt);
    account.pending.push_back(t);
    if (p->definition.type != ProductType::Consumable) account.owned.insert(productId);
    SaveAccount();
    if (outcome == PurchaseOutcome::Deferred) {
      CallLog::RecordCallback("Store", "OnPurchaseDeferred", {productId});
      st.listener->OnPurchaseDeferred(*p);
      return;
    }
    p->hasReceipt = true;
    p->transactionID = t.transactionId;
    p->receipt = t.receipt;
    Purchasing::OnTransactionCompleted.Invoke(*p);
    Hand(*p, t);
  });
}

void StoreConnection::ConfirmPendingPurchase(const Product& product) {
  CallLog::Record("Store", "ConfirmPendingPurchase", {product.definition.id, product.transactionID});
  Forget(product.transactionID);
}

std::vector<std::string> StoreConnection::PendingTransactions() const {
  std::vector<std::string> ids;
  for (const auto& t : TheAccount().pending) ids.push_back(t.transactionId);
  return ids;
}

void GoogleStoreExtensions::RestoreTransactions(RestoreCallback done) { Restore("GooglePlay", std::move(done)); }
void OtherStoreExtensions::RestoreTransactions(RestoreCallback done) { Restore("OtherStore", std::move(done)); }

GoogleStoreExtensions& StoreExtensions::GoogleStore() { return S().googleStore; }
OtherStoreExtensions& StoreExtensions::OtherStore() { return S().otherStore; }

}  // namespace Platform::Sdk::Store
