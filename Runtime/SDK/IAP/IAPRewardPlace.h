#pragma once
// A slot on a purchase button that shows the amount of one of the product's rewards.

#include "Platform/Scene/Ref.h"
#include "Platform/UI/Text.h"
#include "Runtime/SDK/IAP/IAPEnums.h"

namespace Vorn::SDK::IAP {

struct IAPRewardPlace {
  IAPProductType rewardType = IAPProductType::Gold;
  Platform::Ref<Platform::UI::Text> rewardTxt;
};

}  // namespace Vorn::SDK::IAP
