#include "Runtime/SDK/Notification/LocalNotiService.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <span>
#include <utility>

#include "Platform/Time/Clock.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Game/Localization/LocalizatorService.h"
#include "Runtime/Utils/ArrayUtils.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::SDK::Notification {
namespace {

// The longest period between two reminders the saved state may ask for: thirty days.
constexpr int kMaxPeriodHours = 24 * 30;

using Platform::Sdk::Native::AuthorizationStatus;
using Platform::Sdk::Native::Notifications;
using Clock = std::chrono::system_clock;
using std::chrono::hours;
using std::chrono::seconds;

struct TextIds {
  int title;
  const char* titleSuffix;
  int body;
  const char* bodySuffix;
};

const std::array<TextIds, LocalNotiService::kReminderCount> kTexts{{
    {750, "\U0001F921\U0001F921", 751, "\U0001F6A8\U0001F694\U0001F6A8"},
    {752, "\U0001F414\U0001F414", 753, "\U0001F198\U0001F694\U0001F198"},
    {754, "\U0001F366\U0001F366\U0001F366", 755, "\U0001F427\U0001F52B\U0001F427"},
    {756, "\U0001F198\U0001F198", 757, "\U0001F369\U0001F369"},
    {758, "\U0001F43F\U0000FE0F\U0001F43F\U0000FE0F", 759, "\U0001F198\U0001F694\U0001F198"},
    {760, "\U0001F4B0\U0001F4B0\U0001F4B0", 761, "\U0001F46E\U0001F44A"},
    {762, "\U0001F451\U0001F451", 763, "\U0001F6A8\U0001F694\U0001F6A8"},
}};

// Offset of local time from universal time at the universal moment `utc`.
seconds LocalOffset(Clock::time_point utc) {
  const std::time_t t = Clock::to_time_t(std::chrono::floor<seconds>(utc));
  std::tm local{};
  if (localtime_r(&t, &local) == nullptr) return seconds{0};
  return seconds{local.tm_gmtoff};
}

// A local wall time (a time point whose clock face reads local time) as a universal moment, with the
// offset in force at that moment.
Clock::time_point FromLocal(Clock::time_point local) {
  seconds offset = LocalOffset(local);
  const seconds again = LocalOffset(local - offset);
  if (again != offset) offset = again;
  return local - offset;
}

}  // namespace

LocalNotiService::LocalNotiService(std::shared_ptr<Game::Localization::ILocalizatorService> localizatorService)
    : _localizatorService(std::move(localizatorService)) {}

LocalNotiService::LocalNotiService(Platform::DI::Resolver& resolver)
    : LocalNotiService(resolver.Resolve<Game::Localization::ILocalizatorService>()) {}

void LocalNotiService::Initialize() {
  _notiSended = false;
  Notifications::RemoveAllDeliveredNotifications();
  Notifications::RemoveAllPendingNotifications();
}

void LocalNotiService::RequestPermission() {
  if (IsAllowed()) return;
  using namespace Platform::Sdk::Native::AuthorizationOption;
  std::weak_ptr<int> alive = _lifetime;
  Notifications::RequestAuthorization(Alert | Badge | Sound, true, [this, alive](bool) {
    if (alive.expired()) return;
    Notifications::GetNotificationSettings([this, alive](const Platform::Sdk::Native::NotificationSettings& info) {
      if (!alive.expired()) _settings = info;
    });
  });
}

void LocalNotiService::Dispose() {
  ReLocalize();
  if (!IsAllowed()) return;
  if (_notiSended) return;
  ScheduleReminders();
  _notiSended = true;
}

void LocalNotiService::ReLocalize() {
  using Game::Localization::LocalizatorService;
  for (size_t i = 0; i < kTexts.size(); ++i) {
    _messages[i].title = LocalizatorService::Localize(kTexts[i].title) + kTexts[i].titleSuffix;
    _messages[i].message = LocalizatorService::Localize(kTexts[i].body) + kTexts[i].bodySuffix;
  }
  Utils::ArrayUtils::ShuffleArray(std::span<NotificationData>(_messages));
}

bool LocalNotiService::IsAllowed() const {
  if (_settings) return _settings->authorizationStatus == AuthorizationStatus::Authorized;
  return Notifications::IsAuthorized();
}

void LocalNotiService::ScheduleReminders() {
  const auto& data = Data::DataView::Data();
  const Clock::time_point now = Platform::Clock::Now();
  // The same moment as the local clock face reads it.
  const Clock::time_point localNow = now + LocalOffset(now);
  const auto sinceMidnight = localNow - std::chrono::floor<std::chrono::days>(localNow);
  const int hour = static_cast<int>(std::chrono::floor<hours>(sinceMidnight).count());
  // Both come from the save file: an hour outside the day, or a period of 0 (all seven at one moment)
  // or one so long the sums overflow, falls back to the defaults.
  const Data::DataModel defaults;
  const bool hourOk = data.NotiTargetHour >= 0 && data.NotiTargetHour <= 23;
  const bool periodOk = data.NotiCheckEveryHour >= 1 && data.NotiCheckEveryHour <= kMaxPeriodHours;
  if (!hourOk || !periodOk) {
    Utils::VornLogger::LogWarning("Reminder hours out of range in the saved state; the defaults are used.");
  }
  const int targetHour = hourOk ? data.NotiTargetHour : defaults.NotiTargetHour;
  const int everyHours = periodOk ? data.NotiCheckEveryHour : defaults.NotiCheckEveryHour;
  const int skip = targetHour - hour < 2 ? 1 : 0;

  for (int i = 0; i < kReminderCount; ++i) {
    // Cut to the hour first, then two seconds past it: from hh:59:59 the reminder still falls on the
    // target hour, not an hour later.
    const Clock::time_point shifted = localNow + hours{(i + skip) * everyHours + targetHour - hour};
    const Clock::time_point localAt = std::chrono::floor<hours>(shifted) + seconds{2};
    const double interval = std::chrono::duration<double>(FromLocal(localAt) - now).count();

    Platform::Sdk::Native::Notification notification;
    notification.identifier = kIdPrefix + std::to_string(i);
    notification.title = _messages[static_cast<size_t>(i)].title;
    notification.body = _messages[static_cast<size_t>(i)].message;
    notification.trigger.seconds = std::llround(interval);
    notification.trigger.repeats = false;
    Notifications::Schedule(notification, [](bool) {});
  }
}

}  // namespace Vorn::SDK::Notification
