#pragma once
// Temporary remote configuration: answers its start at once and is replaced by the real service.
// Nothing is fetched, so the start reports false and the saved state is left as it is.

#include <functional>

#include "Runtime/SDK/Firebase/IFirebaseService.h"

namespace Vorn::SDK::Firebase {

class TemporaryFirebaseService : public IFirebaseService {
 public:
  /// Calls `loadCallback` with false at once, as a fetch that did not happen.
  void Initialize(std::function<void(bool)> loadCallback) override;
};

}  // namespace Vorn::SDK::Firebase
