#pragma once
// The purchase service: loads the products, starts the store and reports the end of its start, binds
// the purchase buttons to their products, buys, restores and processes the store's purchases. It is the
// store's listener.
//
// A store purchase is granted once, by its transaction id (PurchaseLedger), and confirmed to the store
// only once the grant is in the save file: the purchase presenter grants it when the service publishes
// it, or, when no presenter heard it, the presenter grants it when it is handed over later (through the
// bus store when no presenter listens yet, and again at the next bind of one of the product's buttons);
// the service then writes the save file and confirms. A purchase of an unknown product, with a
// receipt that fails its check (its signature, its purchase, or the store it names), or whose
// transaction id was granted for another product is not granted, is logged, and stays pending at the
// store. A grant the save file could not take is not confirmed either.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Platform/DI/Resolver.h"
#include "Platform/Sdk/Store/Receipt.h"
#include "Platform/Sdk/Store/Store.h"
#include "Runtime/Events/IAPEvents.h"
#include "Runtime/SDK/IAP/IIAPService.h"
#include "Runtime/SDK/IAP/ProductInfoResponse.h"
#include "Runtime/SDK/IAP/PurchaseLedger.h"

namespace Vorn::SDK::IAP {

class IAPService : public IIAPService, public Platform::Sdk::Store::StoreListener {
 public:
  /// Writes the save file; true when it is on disk.
  using SaveFile = std::function<bool()>;

  /// `receiptKey` checks the store's receipts; `save` writes the save file (the save service's own
  /// write when empty).
  IAPService(std::shared_ptr<PurchaseLedger> ledger, std::string receiptKey, SaveFile save = {});
  /// The root container's way in: the ledger from `resolver`, the key from the purchase settings.
  explicit IAPService(Platform::DI::Resolver& resolver);
  ~IAPService() override;
  IAPService(const IAPService&) = delete;
  IAPService& operator=(const IAPService&) = delete;

  Platform::Ref<Platform::SceneObject> BuyingLoadingPanel() const override { return _buyingLoadingPanel; }
  void SetBuyingLoadingPanel(Platform::Ref<Platform::SceneObject> panel) override { _buyingLoadingPanel = panel; }
  void Initialize(std::function<void(bool)> loadCallback) override;
  void BuyProductId(std::shared_ptr<IAPProduct> iAPProduct) override;
  void OnProductInit(const std::string& productId) override;
  void OnProductPurchased(const std::string& productId) override;

  // The store's reports.
  void OnInitialized(Platform::Sdk::Store::StoreConnection& controller,
                     Platform::Sdk::Store::StoreExtensions& extensions) override;
  void OnInitializeFailed(Platform::Sdk::Store::InitializationFailureReason reason) override;
  void OnInitializeFailed(Platform::Sdk::Store::InitializationFailureReason reason, const std::string& message) override;
  Platform::Sdk::Store::PurchaseResult ProcessPurchase(
      const Platform::Sdk::Store::Purchase& purchase) override;
  void OnPurchaseFailed(const Platform::Sdk::Store::Product& product,
                        Platform::Sdk::Store::PurchaseFailureReason reason) override;
  void OnPurchaseFailed(const Platform::Sdk::Store::Product& product,
                        const Platform::Sdk::Store::PurchaseFailureDescription& failure) override;
  void OnPurchaseDeferred(const Platform::Sdk::Store::Product& product) override;

  /// The response of a product id, or null (tests and the menus' reading of prices).
  const ProductInfoResponse* Response(const std::string& productId) const;
  bool IsStoreStarted() const { return _controller != nullptr; }
  bool PurchaseInProgress() const { return m_PurchaseInProgress; }

  /// The store's localized price as the analytics take it: invariant culture, a dot before the decimals.
  static std::string InvariantPrice(double price);

 private:
  // A store purchase delivered and not yet confirmed.
  struct Delivery {
    Platform::Sdk::Store::Product storeProduct;
    std::string price;
    std::string currency;
  };

  void Report(bool ok);
  void OnProductsLoaded(const std::vector<std::shared_ptr<IAPProduct>>& products);
  void StartStore();
  void Restore();
  void Bind(const std::shared_ptr<Events::IAPEvents::BindIAPButton>& message);
  void ShowPanel(bool shown);
  void EndPurchase(const std::string& productId);
  bool ReceiptHolds(const Platform::Sdk::Store::Product& product) const;
  /// Ownership, buttons and the toast of a granted delivery, then the save; true when saved.
  bool Finish(const std::string& transactionId);
  void OnGranted(const std::string& transactionId);
  void SetOwned(const std::string& productId, bool owned);

  std::shared_ptr<PurchaseLedger> ledger;
  Platform::Sdk::Store::ReceiptValidator validator;
  SaveFile save;
  int ledgerListener = 0;

  Platform::Sdk::Store::StoreConnection* _controller = nullptr;
  Platform::Sdk::Store::StoreExtensions* _extensions = nullptr;
  Platform::Sdk::Store::GoogleStoreExtensions* m_GoogleStoreExtensions = nullptr;
  Platform::Sdk::Store::OtherStoreExtensions* m_OtherStoreExtensions = nullptr;
  bool m_IsGooglePlayStoreSelected = false;
  bool m_PurchaseInProgress = false;  // a buy runs: a second one is refused
  Platform::Ref<Platform::SceneObject> _buyingLoadingPanel;
  std::vector<std::shared_ptr<IAPProduct>> _iAPProducts;
  std::map<std::string, std::shared_ptr<ProductInfoResponse>> _productResponses;
  std::shared_ptr<IAPProduct> _selectedProduct;
  std::function<void(bool)> _loadCallback;

  std::map<std::string, Delivery> _deliveries;  // by transaction id
  std::string _processing;                      // the transaction ProcessPurchase is handling
  bool subscribed = false;
  bool started = false;
  std::shared_ptr<int> alive = std::make_shared<int>(0);
};

}  // namespace Vorn::SDK::IAP
