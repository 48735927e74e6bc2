/*
 * Satisfies the reminder interface and the container's dispose hook with three empty bodies.
 */
#include "Runtime/SDK/Notification/TemporaryLocalNotiService.h"

namespace Vorn::SDK::Notification {

void TemporaryLocalNotiService::Initialize() {}

void TemporaryLocalNotiService::RequestPermission() {}

void TemporaryLocalNotiService::Dispose() {}

}  // namespace Vorn::SDK::Notification
