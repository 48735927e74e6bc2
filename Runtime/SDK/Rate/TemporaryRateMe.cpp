/*
 * Implements the review interface with an empty body, whatever the level.
 */
#include "Runtime/SDK/Rate/TemporaryRateMe.h"

namespace Vorn::SDK::Rate {

void TemporaryRateMe::Show() {}

}  // namespace Vorn::SDK::Rate
