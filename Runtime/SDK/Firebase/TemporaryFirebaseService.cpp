/*
 * Answers the start with false before returning; an empty callback is skipped.
 */
#include "Runtime/SDK/Firebase/TemporaryFirebaseService.h"

namespace Vorn::SDK::Firebase {

void TemporaryFirebaseService::Initialize(std::function<void(bool)> loadCallback) {
  if (loadCallback) loadCallback(false);
}

}  // namespace Vorn::SDK::Firebase
