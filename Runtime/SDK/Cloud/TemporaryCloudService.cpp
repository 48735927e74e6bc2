/*
 * Returns from the start request without using a worker thread.
 */
#include "Runtime/SDK/Cloud/TemporaryCloudService.h"

namespace Vorn::SDK::Cloud {

void TemporaryCloudService::Initialize() {}

}  // namespace Vorn::SDK::Cloud
