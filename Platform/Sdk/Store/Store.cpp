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

namespace Platform::Sdk::Store {
namespace {

struct State {
  int generation = 0;
  StoreListener* listener = nullptr;
  bool starting = false;
  bool initialized = false;
  std::vector<Product> products;
  std::set<std::string> owned;         // non-consumables bought in this process
  std::vector<std::string> pending;    // purchases the listener left pending
  bool purchaseInProgress = false;
  int transactions = 0;
  StoreController controller;
  ExtensionProvider extensions;
  GooglePlayStoreExtensions googlePlay;
  AppleExtensions apple;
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
  return S().owned.count(p.definition.id) ||
         std::find(owned.begin(), owned.end(), p.definition.id) != owned.end();
}

// Gives the listener a purchase; a pending answer keeps it until confirmed.
void Hand(Product& product) {
  CallLog::RecordCallback("Store", "ProcessPurchase", {product.definition.id, product.transactionID});
  const PurchaseEventArgs args{product};
  if (S().listener->ProcessPurchase(args) == PurchaseProcessingResult::Pending) {
    auto& pending = S().pending;
    if (std::find(pending.begin(), pending.end(), product.definition.id) == pending.end()) {
      pending.push_back(product.definition.id);
    }
  }
}

void GiveReceipt(Product& product) {
  product.hasReceipt = true;
  product.transactionID = "sandbox-transaction-" + std::to_string(++S().transactions);
  product.receipt = nlohmann::json{{"Store", Purchasing::SelectedStoreName()},
                                   {"TransactionID", product.transactionID},
                                   {"ProductId", product.definition.id}}
                        .dump();
}

void FailPurchase(const std::string& id, PurchaseFailureReason reason, const std::string& message) {
  Later(0, [id, reason, message] {
    Product unknown;
    unknown.definition.id = id;
    Product* product = Find(id);
    CallLog::RecordCallback("Store", "OnPurchaseFailed", {id, ToString(reason)});
    S().listener->OnPurchaseFailed(product ? *product : unknown, PurchaseFailureDescription{id, reason, message});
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
        if (!product.hasReceipt) GiveReceipt(product);
        Hand(product);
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

  std::vector<Product> products;
  for (const auto& definition : configuration.products) {
    Product product;
    product.definition = definition;
    auto it = std::find_if(settings.catalogue.begin(), settings.catalogue.end(),
                           [&](const StoreProduct& p) { return p.id == definition.id; });
    if (it != settings.catalogue.end()) {
      product.metadata = {it->priceText, it->price, it->currency, it->title, it->description};
      product.availableToPurchase = it->available;
    }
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

  const std::vector<std::string> pendingAtStart = settings.pendingAtStart;
  Later(settings.initializeDelay, [failure, products, pendingAtStart] {
    auto& st = S();
    st.starting = false;
    if (failure) {
      CallLog::RecordCallback("Store", "OnInitializeFailed", {ToString(*failure)});
      st.listener->OnInitializeFailed(*failure, std::string("Sandbox store: ") + ToString(*failure));
      return;
    }
    st.initialized = true;
    st.products = products;
    CallLog::RecordCallback("Store", "OnInitialized");
    st.listener->OnInitialized(st.controller, st.extensions);
    // Purchases the store still holds are handed over again once it has started.
    for (const auto& id : pendingAtStart) {
      if (Product* p = Find(id)) {
        GiveReceipt(*p);
        if (p->definition.type != ProductType::Consumable) st.owned.insert(id);
        Hand(*p);
      }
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

Product* StoreController::WithId(const std::string& id) { return Find(id); }

const std::vector<Product>& StoreController::All() const { return S().products; }

void StoreController::InitiatePurchase(const Product& product) { InitiatePurchase(product.definition.id); }

void StoreController::InitiatePurchase(const std::string& productId) {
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
    if (outcome != PurchaseOutcome::Success) {
      const auto reason = ToReason(outcome);
      CallLog::RecordCallback("Store", "OnPurchaseFailed", {productId, ToString(reason)});
      st.listener->OnPurchaseFailed(*p, PurchaseFailureDescription{productId, reason, ToString(reason)});
      return;
    }
    GiveReceipt(*p);
    if (p->definition.type != ProductType::Consumable) st.owned.insert(productId);
    Purchasing::OnTransactionCompleted.Invoke(*p);
    Hand(*p);
  });
}

void StoreController::ConfirmPendingPurchase(const Product& product) {
  CallLog::Record("Store", "ConfirmPendingPurchase", {product.definition.id});
  std::erase(S().pending, product.definition.id);
}

void GooglePlayStoreExtensions::RestoreTransactions(RestoreCallback done) { Restore("GooglePlay", std::move(done)); }
void AppleExtensions::RestoreTransactions(RestoreCallback done) { Restore("Apple", std::move(done)); }

GooglePlayStoreExtensions& ExtensionProvider::GooglePlay() { return S().googlePlay; }
AppleExtensions& ExtensionProvider::Apple() { return S().apple; }

}  // namespace Platform::Sdk::Store
