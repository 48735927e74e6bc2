#pragma once
// Temporary local reminders: its start returns at once, nothing is cleared, asked or scheduled;
// replaced by the real service.

#include "Platform/DI/EntryPoints.h"
#include "Runtime/SDK/Notification/ILocalNotiService.h"

namespace Vorn::SDK::Notification {

class TemporaryLocalNotiService : public ILocalNotiService, public Platform::DI::IDisposable {
 public:
  /// Does nothing.
  void Initialize() override;
  /// Does nothing: no permission is asked.
  void RequestPermission() override;
  /// Does nothing: no reminder is scheduled.
  void Dispose() override;
};

}  // namespace Vorn::SDK::Notification
