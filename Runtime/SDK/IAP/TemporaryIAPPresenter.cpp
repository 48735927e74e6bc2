/*
 * Provides a start that may be called at any time without effect.
 */
#include "Runtime/SDK/IAP/TemporaryIAPPresenter.h"

namespace Vorn::SDK::IAP {

void TemporaryIAPPresenter::Initialize() {}

}  // namespace Vorn::SDK::IAP
