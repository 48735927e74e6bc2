#pragma once
// The attribution SDK's purchase logging, a component of the first scene: once started, the SDK's
// connector watches the store's transactions and logs the revenue of in-app purchases and
// auto-renewable subscriptions by itself.

#include "Platform/Scene/Component.h"

namespace Vorn::SDK::Appsflyer {

class AppsFlyerPurchaseConnectorService : public Platform::Component {
 public:
  /// Sets the connector up for the Google store, out of sandbox mode, logging both kinds of purchase,
  /// builds it and starts observing the store.
  void Initialize();
};

}  // namespace Vorn::SDK::Appsflyer
