/*
 * Runs a purchase from the product assets to the confirmed store transaction. Initialize loads the
 * products, StartStore registers the money ones, and OnInitialized builds the response map that
 * binding and purchase processing look ids up in. A delivered purchase is checked, recorded in
 * _deliveries and published; once the ledger holds the grant, Finish updates ownership and buttons
 * and writes the save. Confirmation follows in one of two ways: as the result of ProcessPurchase
 * when the grant happens during its publish, or through OnGranted when it happens later.
 */
#include "Runtime/SDK/IAP/IAPService.h"

#include <set>

#include <fmt/format.h>

#include "Platform/Device/Device.h"
#include "Platform/Scene/SceneObject.h"
#include "Runtime/Data/DataService.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/SDK/IAP/IAPSettings.h"
#include "Runtime/SDK/IAP/IAPTexts.h"
#include "Runtime/Utils/LoadUtils.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::SDK::IAP {

namespace Store = Platform::Sdk::Store;
using Events::IAPEvents;
using Events::VornBus;
using Utils::VornLogger;

namespace {

constexpr const char* kProductsFolder = "Products/Active";

Store::ProductType StoreTypeOf(StoreProductType type) {
  switch (type) {
    case StoreProductType::NonConsumable: return Store::ProductType::NonConsumable;
    case StoreProductType::Subscription: return Store::ProductType::Subscription;
    default: return Store::ProductType::Consumable;
  }
}

}  // namespace

IAPService::IAPService(std::shared_ptr<PurchaseLedger> purchaseLedger, std::string receiptKey, SaveFile saveFile)
    : ledger(std::move(purchaseLedger)), validator(std::move(receiptKey)), save(std::move(saveFile)) {
  // A null ledger is replaced by a private one, so the other methods use it without a check. Such
  // a ledger knows nothing of grants recorded elsewhere; the presenter must share the same
  // instance for its grants to be seen here.
  if (!ledger) ledger = std::make_shared<PurchaseLedger>();
  if (!save) save = [] { return Data::DataService::SaveData(); };
  // The listener captures `this`, so its number is kept for the destructor to remove it. The
  // ledger is shared and may outlive the service.
  ledgerListener = ledger->AddListener([this](const std::string& transactionId) { OnGranted(transactionId); });
}

IAPService::IAPService(Platform::DI::Resolver& resolver)
    : IAPService(resolver.Resolve<PurchaseLedger>(), IAPSettings::Get().ReceiptKey) {}

IAPService::~IAPService() {
  ledger->RemoveListener(ledgerListener);
  if (!subscribed) return;
  VornBus::Unsubscribe(IAPEvents::ON_RESTOREBUTTON_CLICKED, this, &IAPService::Restore);
  VornBus::Unsubscribe(IAPEvents::BUY, this, &IAPService::BuyProductId);
  VornBus::Unsubscribe(this, &IAPService::Bind);
}

// Formatting with "{}" ignores the locale, so 4.99 becomes "4.99" even where a comma is customary.
std::string IAPService::InvariantPrice(double price) { return fmt::format("{}", price); }

void IAPService::Initialize(std::function<void(bool)> loadCallback) {
  // A second start answers its own callback at once and leaves the first callback and its load
  // untouched.
  if (started) {
    VornLogger::LogWarning("IAPService: started twice; the second start is answered false");
    if (loadCallback) loadCallback(false);
    return;
  }
  started = true;
  _loadCallback = std::move(loadCallback);
  subscribed = true;
  VornBus::Subscribe(IAPEvents::ON_RESTOREBUTTON_CLICKED, this, &IAPService::Restore);
  VornBus::Subscribe(IAPEvents::BUY, this, &IAPService::BuyProductId);
  VornBus::Subscribe(this, &IAPService::Bind);

  // The load may end after the service is gone. The callbacks hold only a weak pointer to `alive`,
  // which expires with the service, and test it before touching `this`.
  std::weak_ptr<int> weak = alive;
  Utils::LoadUtils::LoadProductAsync<IAPProduct>(kProductsFolder)
      .Subscribe(
          [this, weak](const std::vector<std::shared_ptr<IAPProduct>>& products) {
            if (weak.lock()) OnProductsLoaded(products);
          },
          [this, weak](const Platform::Rx::Error& error) {
            if (!weak.lock()) return;
            VornLogger::LogError(fmt::format("Error loading data: {0}", error.message));
            Report(false);
          });
}

void IAPService::Report(bool ok) {
  // Moved out before the call, so the start is reported at most once: a later Report finds no
  // callback and does nothing, even when it comes from inside the callback.
  auto callback = std::move(_loadCallback);
  _loadCallback = nullptr;
  if (callback) callback(ok);
}

void IAPService::OnProductsLoaded(const std::vector<std::shared_ptr<IAPProduct>>& products) {
  std::set<std::string> ids;
  for (const auto& product : products) {
    if (!product) continue;
    // The first product with an id wins. Later lookups go by id alone, so a duplicate could never
    // be told apart from it.
    if (!ids.insert(product->productId).second) {
      VornLogger::LogError("IAPService: a second product with the id " + product->productId + " is skipped");
      continue;
    }
    _iAPProducts.push_back(product);
  }
  if (_iAPProducts.empty()) {
    VornLogger::LogWarning("IAPService: no products under " + std::string(kProductsFolder));
    Report(false);
    return;
  }
  auto& owned = Data::DataView::Data().Products;
  // try_emplace adds only missing ids as not owned; a product already marked true in the save data
  // keeps its ownership.
  for (const auto& product : _iAPProducts) owned.try_emplace(product->productId, false);
  StartStore();
}

void IAPService::StartStore() {
  Store::StoreConfiguration configuration;
  m_IsGooglePlayStoreSelected =
      Platform::Device::platform() == "Android" && Store::Purchasing::SelectedStoreName() == "GooglePlay";
  for (const auto& product : _iAPProducts) {
    // Products priced in gold are unknown to the store and are not registered with it.
    if (product->purchaseType == IAPEnums::PurchaseType::Money) {
      configuration.AddProduct(product->productId, StoreTypeOf(product->productType));
    }
  }
  Store::Purchasing::Initialize(this, configuration);
}

void IAPService::OnInitialized(Store::StoreConnection& controller, Store::StoreExtensions& extensions) {
  // These pointers are borrowed from the store, not owned. A non-null _controller is also what
  // marks the store as started for buying and restoring.
  _controller = &controller;
  _extensions = &extensions;
  m_GoogleStoreExtensions = &extensions.GoogleStore();
  m_OtherStoreExtensions = &extensions.OtherStore();
  for (const auto& product : _iAPProducts) {
    // A response is made even for a product the store does not sell, with an empty price, so that
    // its buttons can still bind.
    auto response = std::make_shared<ProductInfoResponse>(product, "", false);
    if (product->purchaseType == IAPEnums::PurchaseType::Gold) {
      response->price = std::to_string(product->goldPrice);
    } else if (const Store::Product* storeProduct = controller.WithId(product->productId)) {
      response->price = storeProduct->metadata.localizedPriceString;
    } else {
      VornLogger::LogWarning("IAPService: the store does not sell " + product->productId);
    }
    _productResponses.emplace(product->productId, std::move(response));
  }
  // Reported only after the map is filled, so a callback that binds buttons or reads prices finds
  // the responses.
  Report(true);
}

void IAPService::OnInitializeFailed(Store::InitializationFailureReason reason) {
  VornLogger::LogWarning(std::string("IAPService: the store did not start: ") + Store::ToString(reason));
  ShowPanel(false);
  Report(false);
}

void IAPService::OnInitializeFailed(Store::InitializationFailureReason reason, const std::string& message) {
  VornLogger::LogWarning("IAPService: " + message);
  OnInitializeFailed(reason);
}

void IAPService::Bind(const std::shared_ptr<IAPEvents::BindIAPButton>& message) {
  if (!message) return;
  const auto it = _productResponses.find(message->productId);
  // The map stays empty until the store has started, so a bind that comes earlier is ignored here
  // and has to be sent again.
  if (it == _productResponses.end()) return;
  ProductInfoResponse& response = *it->second;
  response.AddButton(message->buttonItem);
  response.Init(Data::DataView::Data().Products[message->productId], *ledger);
}

void IAPService::ShowPanel(bool shown) {
  if (_buyingLoadingPanel) _buyingLoadingPanel->SetActive(shown);
}

void IAPService::BuyProductId(std::shared_ptr<IAPProduct> iAPProduct) {
  if (!iAPProduct) {
    VornLogger::LogError("IAPService: a buy without a product");
    return;
  }
  // Tested before _selectedProduct is replaced. Otherwise a refused buy would overwrite the
  // running one's product, and EndPurchase would no longer recognise its end.
  if (m_PurchaseInProgress) {
    VornLogger::LogWarning("IAPService: " + iAPProduct->productId + " refused, another purchase is in progress");
    IAPTexts::Toast(IAPTexts::PurchaseFailed);
    return;
  }
  _selectedProduct = iAPProduct;
  if (_controller) {
    ShowPanel(true);
    const Store::Product* product = _controller->WithId(iAPProduct->productId);
    if (product && product->availableToPurchase) {
      // Set before the call, so that a report arriving from inside InitiatePurchase can clear it;
      // set afterwards, it would stay true and refuse later buys.
      m_PurchaseInProgress = true;
      _controller->InitiatePurchase(*product);
      return;
    }
  }
  // Reached when the store has not started or does not offer the product. The panel may have been
  // shown above and is hidden again.
  IAPTexts::Toast(IAPTexts::PurchaseFailed);
  ShowPanel(false);
}

void IAPService::EndPurchase(const std::string& productId) {
  ShowPanel(false);
  // The store also delivers purchases nobody just asked for, such as restored ones. If "a" is
  // being bought and "b" arrives, the flag stays set until "a" ends.
  if (_selectedProduct && _selectedProduct->productId == productId) m_PurchaseInProgress = false;
}

void IAPService::OnProductInit(const std::string&) {}

void IAPService::OnProductPurchased(const std::string&) {}

// The receipt must pass the validator, name this very product and transaction, and come from the
// selected store. The middle test stops a valid receipt of one purchase from being used for
// another. On a validator failure `error` keeps the validator's own text.
bool IAPService::ReceiptHolds(const Store::Product& product) const {
  std::string error;
  const auto content = validator.Validate(product.receipt, error);
  if (content && (content->productId != product.definition.id || content->transactionId != product.transactionID)) {
    error = "the receipt names another purchase";
  } else if (content && content->store != Store::Purchasing::SelectedStoreName()) {
    error = "the receipt is of the store " + content->store + ", not of " + Store::Purchasing::SelectedStoreName();
  } else if (content) {
    return true;
  }
  VornLogger::LogError("IAPService: the receipt of " + product.definition.id + " (" + product.transactionID +
                       ") fails its check (" + error + "); the purchase is not granted and stays pending");
  return false;
}

Store::PurchaseResult IAPService::ProcessPurchase(const Store::Purchase& purchase) {
  const Store::Product& product = purchase.purchasedProduct;
  const std::string& id = product.definition.id;
  const std::string& transactionId = product.transactionID;
  // Done before the checks, so that every early return below leaves the panel hidden and the buy
  // ended.
  EndPurchase(id);
  const auto it = _productResponses.find(id);
  if (it == _productResponses.end()) {
    VornLogger::LogError("IAPService: a purchase of the unknown product " + id + " (" + transactionId +
                         ") is not granted and stays pending");
    return Store::PurchaseResult::Pending;
  }
  if (!ReceiptHolds(product)) return Store::PurchaseResult::Pending;
  // One transaction id stands for one product. Without this test, an id granted for a different
  // product would pass the IsGranted test below and be confirmed.
  if (ledger->IsGrantedForAnother(transactionId, id)) {
    VornLogger::LogError("IAPService: the transaction " + transactionId + " of " + id +
                         " was granted for another product; the purchase is not confirmed and stays pending");
    return Store::PurchaseResult::Pending;
  }
  ProductInfoResponse& response = *it->second;

  // Owned already, or granted already: nothing more to grant; confirmed once the save file holds it.
  if (Data::DataView::Data().Products[id] || ledger->IsGranted(transactionId)) {
    response.SetTransaction();
    return save() ? Store::PurchaseResult::Complete : Store::PurchaseResult::Pending;
  }

  const std::string price = InvariantPrice(product.metadata.localizedPrice);
  // Recorded before publishing because Finish and OnGranted look the delivery up by transaction
  // id.
  _deliveries[transactionId] = Delivery{product, price, product.metadata.isoCurrencyCode};
  // While this is set, OnGranted leaves the transaction alone. Otherwise a grant made during the
  // publish would be finished twice and confirmed both there and by the return value.
  _processing = transactionId;
  VornBus::Publish(std::make_shared<IAPEvents::OnPurchased>(id, price, product.metadata.isoCurrencyCode,
                                                            response.product, false, transactionId));
  _processing.clear();

  // The ledger, not the publish, tells whether a presenter granted the purchase.
  if (ledger->IsGranted(transactionId)) {
    const bool saved = Finish(transactionId);
    if (saved) _deliveries.erase(transactionId);
    return saved ? Store::PurchaseResult::Complete : Store::PurchaseResult::Pending;
  }
  // No presenter heard it: kept for the next bind, and for the presenter when it starts listening.
  response._cachedTransactions.push_back({transactionId});
  response.SetTransaction();
  if (!VornBus::HasSubscriber<IAPEvents::OnGiveCachedReward>()) {
    VornBus::Publish(
        std::make_shared<IAPEvents::OnGiveCachedReward>(id, response.price, response.product, false, transactionId));
  }
  // The delivery stays in _deliveries, so a later grant reaches OnGranted, which finishes and
  // confirms it.
  return Store::PurchaseResult::Pending;
}

void IAPService::OnGranted(const std::string& transactionId) {
  if (transactionId == _processing) return;  // ProcessPurchase finishes it
  const auto it = _deliveries.find(transactionId);
  // Ids without an open delivery have nothing to confirm at the store.
  if (it == _deliveries.end()) return;
  // Copied because the erase below destroys the delivery, while the confirmation still needs the
  // product.
  const Store::Product storeProduct = it->second.storeProduct;
  // After a failed save the delivery is kept and the store is not told, so the purchase stays
  // pending.
  if (!Finish(transactionId)) return;
  _deliveries.erase(transactionId);
  if (_controller) _controller->ConfirmPendingPurchase(storeProduct);
}

// Ownership lives in the save data and is mirrored in the response that the buttons use; both are
// set here to keep them in step.
void IAPService::SetOwned(const std::string& productId, bool owned) {
  Data::DataView::Data().Products[productId] = owned;
  if (auto it = _productResponses.find(productId); it != _productResponses.end()) it->second->isOwned = owned;
}

bool IAPService::Finish(const std::string& transactionId) {
  const auto it = _deliveries.find(transactionId);
  if (it == _deliveries.end()) return save();
  const std::string id = it->second.storeProduct.definition.id;
  // `at` finds the id because ProcessPurchase records a delivery only after finding its response,
  // and responses are not removed.
  const auto response = _productResponses.at(id);
  const bool owned = !response->product->IsConsumable();
  if (owned) SetOwned(id, true);
  response->SetTransaction();
  // Bound products only ever become owned; a consumable leaves them as they are.
  for (const std::string& bound : response->product->bindedProductIds) {
    const auto boundResponse = _productResponses.find(bound);
    if (boundResponse == _productResponses.end()) {
      VornLogger::LogWarning("IAPService: " + id + " binds the unknown product " + bound + "; skipped");
      continue;
    }
    // Placed after the lookup, so an unknown bound id is logged for consumables as well. For a
    // non-consumable "pack" that binds "noads", both end up owned; for a consumable one, neither
    // does.
    if (!owned) continue;
    SetOwned(bound, true);
    boundResponse->second->SetOnlyTransaction();
  }
  IAPTexts::Toast(IAPTexts::Purchased);
  // Written after all ownership changes, so the file holds the product and its bound products
  // together before the store gets its confirmation.
  const bool saved = save();
  if (!saved) {
    VornLogger::LogError("IAPService: the save file could not be written; " + transactionId + " stays pending");
  }
  return saved;
}

void IAPService::OnPurchaseFailed(const Store::Product& product, Store::PurchaseFailureReason reason) {
  VornLogger::LogWarning("IAPService: the purchase of " + product.definition.id + " failed: " + Store::ToString(reason));
  IAPTexts::Toast(IAPTexts::PurchaseFailed);
  EndPurchase(product.definition.id);
}

void IAPService::OnPurchaseFailed(const Store::Product& product, const Store::PurchaseFailureDescription& failure) {
  if (!failure.message.empty()) VornLogger::LogWarning("IAPService: " + failure.message);
  // Adds the store's message, then leaves the toast and the end of the buy to the other overload.
  OnPurchaseFailed(product, failure.reason);
}

void IAPService::OnPurchaseDeferred(const Store::Product& product) {
  VornLogger::Log("IAPService: the purchase of " + product.definition.id + " waits for approval");
  // Nothing is granted yet. Ending the buy lets the player buy something else while this one
  // waits.
  EndPurchase(product.definition.id);
}

void IAPService::Restore() {
  if (!_controller) return;
  // The answer may come after the service is gone; the toast is then left out.
  std::weak_ptr<int> weak = alive;
  auto done = [weak](bool success, const std::string&) {
    if (!weak.lock()) return;
    IAPTexts::Toast(success ? IAPTexts::Restored : IAPTexts::RestoreFailed);
  };
  if (m_IsGooglePlayStoreSelected) {
    m_GoogleStoreExtensions->RestoreTransactions(done);
  } else {
    m_OtherStoreExtensions->RestoreTransactions(done);
  }
}

// The pointer belongs to the map and must not outlive the service. Before the store has started,
// the answer is null for every id.
const ProductInfoResponse* IAPService::Response(const std::string& productId) const {
  const auto it = _productResponses.find(productId);
  return it == _productResponses.end() ? nullptr : it->second.get();
}

}  // namespace Vorn::SDK::IAP
