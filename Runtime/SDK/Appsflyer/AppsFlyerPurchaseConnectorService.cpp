/*
 * Configures the purchase connector, builds it and only then starts observing, so the settings are
 * in place before Build. AppsflyerService calls this between the SDK's InitSDK and StartSDK.
 */
#include "Runtime/SDK/Appsflyer/AppsFlyerPurchaseConnectorService.h"

#include "Platform/Sdk/Attribution/Attribution.h"

namespace Vorn::SDK::Appsflyer {

using Platform::Sdk::Attribution::ConnectorStore;
using Platform::Sdk::Attribution::PurchaseConnector;

void AppsFlyerPurchaseConnectorService::Initialize() {
  PurchaseConnector::Init(ConnectorStore::Google);
  PurchaseConnector::SetIsSandbox(false);
  PurchaseConnector::SetAutoLogPurchaseRevenue(true, true);
  PurchaseConnector::Build();
  PurchaseConnector::StartObservingTransactions();
}

}  // namespace Vorn::SDK::Appsflyer
