#pragma once
// Temporary cloud-services start: its start returns at once and does nothing; replaced by the real service.

#include "Runtime/SDK/Cloud/ICloudService.h"

namespace Vorn::SDK::Cloud {

class TemporaryCloudService : public ICloudService {
 public:
  /// Does nothing.
  void Initialize() override;
};

}  // namespace Vorn::SDK::Cloud
