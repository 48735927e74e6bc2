#pragma once
// A fresh reminder service over the notifications stand-in, with the local time zone fixed for the
// test and the wall clock set to a chosen local time.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Loop/Player.h"
#include "Platform/Sdk/CallLog.h"
#include "Platform/Sdk/Native/Notifications.h"
#include "Platform/Sdk/Sandbox.h"
#include "Platform/Time/Clock.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Game/Localization/LocalizatorService.h"
#include "Runtime/SDK/Notification/LocalNotiService.h"

namespace ReminderTest {

using Platform::Sdk::Native::Notification;
using Platform::Sdk::Native::Notifications;
using Vorn::SDK::Notification::LocalNotiService;

class ReminderFixture : public ::testing::Test {
 public:
  void SetUp() override {
    if (const char* tz = std::getenv("TZ")) savedTz = tz;
    UseZone("XYZ-3");  // three hours east of universal time, no daylight saving
    Platform::Player::Reset();
    Platform::Sdk::Sandbox::Set(nlohmann::json::object());
    Vorn::Data::DataView::Clear();
  }

  void TearDown() override {
    service.reset();
    Platform::Player::Reset();
    Vorn::Data::DataView::Clear();
    if (savedTz) {
      setenv("TZ", savedTz->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

  static void UseZone(const char* posixZone) {
    setenv("TZ", posixZone, 1);
    tzset();
  }

  static void Permission(const std::string& status, bool grantOnRequest = true) {
    Platform::Sdk::Sandbox::Patch({{"notifications", {{"permission", status}, {"grantOnRequest", grantOnRequest}}}});
  }

  // Sets the wall clock to the local time given (the zone's offset on that day).
  static void SetLocalNow(int year, unsigned month, unsigned day, int hour, int minute, int second,
                          std::chrono::milliseconds fraction = std::chrono::milliseconds{0}) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = static_cast<int>(month) - 1;
    local.tm_mday = static_cast<int>(day);
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;
    const std::time_t t = mktime(&local);
    Platform::Clock::SetNow(std::chrono::system_clock::from_time_t(t) + fraction);
  }

  // The local clock face at `seconds` after now.
  static std::tm LocalAt(long long seconds) {
    const auto at = Platform::Clock::Now() + std::chrono::seconds{seconds};
    const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(at));
    std::tm local{};
    localtime_r(&t, &local);
    return local;
  }

  LocalNotiService& Make() {
    service = std::make_shared<LocalNotiService>(std::make_shared<Vorn::Game::Localization::LocalizatorService>());
    return *service;
  }

  static int Calls(const std::string& method) { return Platform::Sdk::CallLog::Count("Notifications", method); }

  std::shared_ptr<LocalNotiService> service;

 private:
  std::optional<std::string> savedTz;
};

}  // namespace ReminderTest
