#pragma once
// The native-services kit stand-in for local notifications: permission, scheduling with a
// delay, cancelling and removing delivered ones. The sandbox ("notifications") sets
// the permission and the player's answer. The scheduled list is also written to
// "sandbox-notifications.json" in the data folder whenever it changes, so a run can be inspected.

#include <functional>
#include <string>
#include <vector>

#include "Platform/Sdk/SandboxSettings.h"

namespace Platform::Sdk::Native {

using AuthorizationStatus = NotificationPermission;

namespace AuthorizationOption {
inline constexpr int Alert = 1;
inline constexpr int Badge = 2;
inline constexpr int Sound = 4;
}  // namespace AuthorizationOption

struct NotificationSettings {
  AuthorizationStatus authorizationStatus = AuthorizationStatus::NotDetermined;
};

struct NotificationDelay {
  long long seconds = 0;
  bool repeats = false;
};

struct Notification {
  std::string identifier;
  std::string title;
  std::string body;
  NotificationDelay trigger;
};

class Notifications {
 public:
  static inline const char* kFileName = "sandbox-notifications.json";

  static void RemoveAllDeliveredNotifications();
  /// Cancels every scheduled notification.
  static void RemoveAllPendingNotifications();
  static bool IsAuthorized();
  /// Asks the player; `done(granted)` runs on the main thread.
  static void RequestAuthorization(int options, bool withPrePermissionDialog, std::function<void(bool granted)> done);
  static void GetNotificationSettings(std::function<void(const NotificationSettings&)> done);
  /// Schedules (replacing one of the same identifier); `done(success)` runs on the main thread.
  /// Refused while not authorized.
  static void Schedule(const Notification& notification, std::function<void(bool success)> done = {});

  static std::vector<Notification> Pending();
  static std::vector<Notification> Delivered();
  /// A notification the device showed earlier (tests).
  static void SimulateDelivered(const Notification& notification);
  static void Reset();
};

/// The store-review prompt.
class Review {
 public:
  static void RequestReview();
  static int RequestCount();
};

}  // namespace Platform::Sdk::Native
