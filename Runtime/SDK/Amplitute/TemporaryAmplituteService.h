#pragma once
// Temporary product analytics: its start returns at once, sends nothing and subscribes to nothing;
// replaced by the real service.

#include <string>

#include "Runtime/SDK/Amplitute/IAmplituteService.h"

namespace Vorn::SDK::Amplitute {

class TemporaryAmplituteService : public IAmplituteService {
 public:
  /// Does nothing.
  void Initialize(const std::string& sdkKey, const std::string& secretKey) override;
};

}  // namespace Vorn::SDK::Amplitute
