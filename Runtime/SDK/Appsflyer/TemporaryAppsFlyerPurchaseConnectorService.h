#pragma once
// Temporary purchase logging of the attribution SDK, a component of the first scene: its start returns
// at once and does nothing; replaced by the real component.

#include "Platform/Scene/Component.h"

namespace Vorn::SDK::Appsflyer {

class TemporaryAppsFlyerPurchaseConnectorService : public Platform::Component {
 public:
  /// Does nothing.
  void Initialize();
};

}  // namespace Vorn::SDK::Appsflyer
