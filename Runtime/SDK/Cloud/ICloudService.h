#pragma once
// Start of the cloud-services core that the store needs.

namespace Vorn::SDK::Cloud {

class ICloudService {
 public:
  virtual ~ICloudService() = default;
  /// Starts the services core on a worker; returns at once.
  virtual void Initialize() = 0;
};

}  // namespace Vorn::SDK::Cloud
