/*
 * Fulfils the start interface with a call that has no effect.
 */
#include "Runtime/SDK/Facebook/TemporaryFacebookService.h"

namespace Vorn::SDK::Facebook {

void TemporaryFacebookService::Initialize() {}

}  // namespace Vorn::SDK::Facebook
