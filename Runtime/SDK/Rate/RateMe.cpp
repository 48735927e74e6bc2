/*
 * Compares two saved values on each call and keeps no record of having asked before.
 */
#include "Runtime/SDK/Rate/RateMe.h"

#include "Platform/Sdk/Native/Notifications.h"
#include "Runtime/Data/DataView.h"

namespace Vorn::SDK::Rate {

void RateMe::Show() {
  const auto& data = Data::DataView::Data();
  if (data.CurrentLevel >= data.RateMeShowLevel) Platform::Sdk::Native::Review::RequestReview();
}

}  // namespace Vorn::SDK::Rate
