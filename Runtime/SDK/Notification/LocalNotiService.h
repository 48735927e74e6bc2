#pragma once
// Local reminders: every start clears the device's delivered and scheduled reminders; when the root
// container ends (the app quits) seven localized reminders are scheduled, one a day at the saved
// target hour, when notifications are allowed.

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "Platform/DI/EntryPoints.h"
#include "Platform/DI/Resolver.h"
#include "Platform/Sdk/Native/Notifications.h"
#include "Runtime/Game/Localization/ILocalizatorService.h"
#include "Runtime/SDK/Notification/ILocalNotiService.h"

namespace Vorn::SDK::Notification {

class LocalNotiService : public ILocalNotiService, public Platform::DI::IDisposable {
 public:
  /// One reminder's text.
  struct NotificationData {
    std::string title;
    std::string message;
  };

  static constexpr int kReminderCount = 7;
  /// Reminder i is scheduled under this prefix followed by i.
  static inline const char* kIdPrefix = "plovek-notif-id-";

  explicit LocalNotiService(std::shared_ptr<Game::Localization::ILocalizatorService> localizatorService);
  /// Takes the language service from the container.
  explicit LocalNotiService(Platform::DI::Resolver& resolver);

  /// Forgets that reminders were scheduled and clears delivered and scheduled ones.
  void Initialize() override;
  /// Asks for permission (alert, badge, sound) unless allowed; keeps the settings read after the answer.
  void RequestPermission() override;
  /// Rebuilds the texts and, when allowed and not done yet this run, schedules the seven reminders.
  void Dispose() override;

  /// The texts of the last Dispose, in the shuffled order the reminders took them.
  const std::array<NotificationData, kReminderCount>& Messages() const { return _messages; }

 private:
  void ReLocalize();
  bool IsAllowed() const;
  void ScheduleReminders();

  std::shared_ptr<Game::Localization::ILocalizatorService> _localizatorService;
  std::array<NotificationData, kReminderCount> _messages;
  bool _notiSended = false;
  std::optional<Platform::Sdk::Native::NotificationSettings> _settings;
  // Lets a late answer of the kit see whether this service still exists.
  std::shared_ptr<int> _lifetime = std::make_shared<int>(0);
};

}  // namespace Vorn::SDK::Notification
