#pragma once
// The purchase presenter the game scene's initializer starts. For now the temporary one; this header
// becomes the real class when it lands.

#include "Runtime/SDK/IAP/TemporaryIAPPresenter.h"

namespace Vorn::SDK::IAP {

using IAPPresenter = TemporaryIAPPresenter;

}  // namespace Vorn::SDK::IAP
