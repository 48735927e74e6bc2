#pragma once
// Local reminders: cleared when the game starts, scheduled when the app ends.

namespace Vorn::SDK::Notification {

class ILocalNotiService {
 public:
  virtual ~ILocalNotiService() = default;
  /// Clears delivered and scheduled reminders; returns without waiting.
  virtual void Initialize() = 0;
  /// Asks the device for permission to show reminders.
  virtual void RequestPermission() = 0;
};

}  // namespace Vorn::SDK::Notification
