/*
 * Accepts both keys and drops them, leaving product analytics unstarted.
 */
#include "Runtime/SDK/Amplitute/TemporaryAmplituteService.h"

namespace Vorn::SDK::Amplitute {

void TemporaryAmplituteService::Initialize(const std::string&, const std::string&) {}

}  // namespace Vorn::SDK::Amplitute
