#include "Platform/Sdk/Store/Store.h"

#include <openssl/rand.h>

#include <algorithm>
#include <optional>
#include <random>

#include "Platform/Log/Log.h"
#include "Platform/Loop/Player.h"
#include "Platform/Sdk/CallLog.h"
#include "Platform/Sdk/Delivery.h"
#include "Platform/Sdk/Sandbox.h"
#include "Platform/Sdk/Store/Account.h"
#include "Platform/Sdk/Store/Receipt.h"
#include "Platform/Storage/FileSystem.h"

namespace Platform::Sdk::Store {
namespace {

// The account is kept in the file "SandboxStore.json" in the persistent data folder, rewritten whole
// after every change.
struct State {
  int generation = 0;
  StoreListener* listener = nullptr;
  bool starting = false;
  bool initialized = false;
  std::vector<Product> products;
  std::optional<Account> account;  // read from its file on first use
  bool accountWritable = true;      // false when its file could not be read or set aside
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

// The account in its file. A file that cannot be read is never replaced: one that is not an account
// at all is set aside (only the first one, as the save file is), and one that cannot even be read stays
// where it is and is not written this run. Each case is one error line.
Account LoadAccount() {
  const std::string path = Purchasing::AccountFilePath();
  if (Storage::IsFree(path)) return {};  // no account yet
  std::string error;
  const auto text = Storage::ReadAllText(path, &error);
  if (!text) {
    S().accountWritable = false;
    Log::Error("Store: the account file cannot be read (" + error +
               "); it stays as it is with the purchases it holds, and is not written this run");
    return {};
  }
  Account account;
  std::vector<std::string> problems;
  if (ReadAccount(*text, path, account, error, problems)) {
    for (const auto& problem : problems) Log::Error("Store: " + problem);
    return account;
  }
  const std::string unreadable = "Store: the account file " + path + " is unreadable (" + error + ")";
  std::string moveError;
  switch (Storage::SetAside(path, &moveError)) {
    case Storage::Aside::Moved:
      Log::Error(unreadable + "; it is set aside to " + Storage::AsidePath(path) + " with the purchases it holds");
      break;
    case Storage::Aside::KeptEarlier:
      Log::Error(unreadable + "; an earlier one is kept at " + Storage::AsidePath(path) +
                 ", and this one is replaced at the next change");
      break;
    case Storage::Aside::Failed:
      S().accountWritable = false;
      Log::Error(unreadable + " and cannot be set aside (" + moveError + "); it is not written this run");
      break;
  }
  return {};
}

Account& TheAccount() {
  auto& s = S();
  if (!s.account) s.account = LoadAccount();
  return *s.account;
}

void SaveAccount() {
  const Account& account = TheAccount();
  if (!S().accountWritable) return;  // said once, when the file was read
  std::string error;
  if (!Storage::WriteAllTextAtomic(Purchasing::AccountFilePath(), WriteAccount(account), &error)) {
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

// A random 128-bit id, as a real store's ids are unique without any file of ours.
std::string NewTransactionId() {
  unsigned char bytes[16];
  if (RAND_bytes(bytes, sizeof bytes) != 1) {
    std::random_device device;
    for (auto& byte : bytes) byte = static_cast<unsigned char>(device());
  }
  static const char* hex = "0123456789abcdef";
  std::string id = "sandbox-transaction-";
  for (const unsigned char byte : bytes) {
    id += hex[byte >> 4];
    id += hex[byte & 0xF];
  }
  return id;
}

// A new transaction of `product` with its receipt, signed with the store's key (or, forged, with
// another one). A purchase made outside the app keeps one id whatever becomes of the account file,
// so that it is the same purchase each time it joins the account.
Transaction NewTransaction(const Product& product, bool forged = false, bool outside = false) {
  Transaction t;
  t.productId = product.definition.id;
  t.transactionId = outside ? "sandbox-outside-" + t.productId : NewTransactionId();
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
      account.pending.push_back(NewTransaction(p ? *p : Unregistered(id), false, true));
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
