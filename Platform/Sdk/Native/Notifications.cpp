/*
 * Simulates notification permission and scheduling on top of one shared state. Requests are logged
 * first, and answers that go to a callback come back through Later, which delivers them on the
 * main thread and discards them if a Reset came in between. Permission comes from the sandbox
 * until a request decides it. Changes to the scheduled list made by scheduling or cancelling are
 * mirrored to a file; nothing here moves an entry from pending to delivered when its time passes.
 */
#include "Platform/Sdk/Native/Notifications.h"

#include <algorithm>
#include <optional>

#include <nlohmann/json.hpp>

#include "Platform/Loop/Player.h"
#include "Platform/Sdk/AnalyticsFile.h"
#include "Platform/Sdk/CallLog.h"
#include "Platform/Sdk/Delivery.h"
#include "Platform/Sdk/Sandbox.h"
#include "Platform/Storage/FileSystem.h"

namespace Platform::Sdk::Native {
namespace {

struct State {
  int generation = 0;
  std::optional<AuthorizationStatus> status;  // unset: as the sandbox says
  std::vector<Notification> pending;
  std::vector<Notification> delivered;
  int reviews = 0;
};

State& S() {
  static State s;
  static const bool registered = [] {
    Player::AddResetHandler([] { Notifications::Reset(); });
    return true;
  }();
  (void)registered;
  return s;
}

// An answer stored by RequestAuthorization wins. Without one the sandbox is asked on each call, so
// a changed setting there shows at once.
AuthorizationStatus Status() { return S().status.value_or(Sandbox::Notifications().permission); }

void Later(double seconds, std::function<void()> report) {
  const int generation = S().generation;
  Deliver(seconds, [generation, report = std::move(report)] {
    // Reset can be called without a Player reset, and then the delivery is still queued. Comparing
    // generations keeps a report from before the reset from writing into the new state.
    if (S().generation == generation) report();
  });
}

void WritePending() {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const auto& n : S().pending) {
    list.push_back({{"identifier", n.identifier},
                    {"title", n.title},
                    {"body", n.body},
                    {"seconds", n.trigger.seconds},
                    {"repeats", n.trigger.repeats}});
  }
  // The whole list is rewritten each time, so the file shows the current schedule and not a
  // history; with nothing pending it holds an empty array.
  Storage::WriteAllText(AnalyticsFilePath(Notifications::kFileName), list.dump(2) + "\n");
}

}  // namespace

void Notifications::RemoveAllDeliveredNotifications() {
  CallLog::Record("Notifications", "RemoveAllDeliveredNotifications");
  S().delivered.clear();
}

void Notifications::RemoveAllPendingNotifications() {
  CallLog::Record("Notifications", "RemoveAllPendingNotifications");
  S().pending.clear();
  WritePending();
}

bool Notifications::IsAuthorized() {
  const auto status = Status();
  return status == AuthorizationStatus::Authorized || status == AuthorizationStatus::Provisional;
}

void Notifications::RequestAuthorization(int options, bool withPrePermissionDialog, std::function<void(bool)> done) {
  CallLog::Record("Notifications", "RequestAuthorization",
                  {std::to_string(options), withPrePermissionDialog ? "true" : "false"});
  const auto settings = Sandbox::Notifications();
  // The sandbox's answer is captured when the request is made, but the status is read when the
  // delay ends. Of two overlapping requests the first to finish decides, and the second reports
  // that same decision.
  Later(settings.requestDelay, [grant = settings.grantOnRequest, done] {
    // Only an undecided permission is asked; a decided one stays as it is.
    if (Status() == AuthorizationStatus::NotDetermined) {
      S().status = grant ? AuthorizationStatus::Authorized : AuthorizationStatus::Denied;
    }
    const bool granted = IsAuthorized();
    CallLog::RecordCallback("Notifications", "RequestAuthorization", {granted ? "true" : "false"});
    if (done) done(granted);
  });
}

void Notifications::GetNotificationSettings(std::function<void(const NotificationSettings&)> done) {
  CallLog::Record("Notifications", "GetNotificationSettings");
  Later(0, [done] {
    if (done) done(NotificationSettings{Status()});
  });
}

void Notifications::Schedule(const Notification& notification, std::function<void(bool)> done) {
  CallLog::Record("Notifications", "Schedule",
                  {notification.identifier, std::to_string(notification.trigger.seconds)});
  // Decided now, not when done runs, so a permission change in between does not alter the reported
  // result. A delay of 0 or less is refused, and a refusal leaves an earlier entry with the same
  // identifier in place.
  const bool allowed = IsAuthorized() && notification.trigger.seconds > 0;
  if (allowed) {
    auto& pending = S().pending;
    // Scheduling "a" for 60 seconds and again for 30 leaves one "a", with 30, at the end of the
    // list.
    std::erase_if(pending, [&](const Notification& n) { return n.identifier == notification.identifier; });
    pending.push_back(notification);
    WritePending();
  }
  Later(0, [allowed, done] {
    if (done) done(allowed);
  });
}

std::vector<Notification> Notifications::Pending() { return S().pending; }
std::vector<Notification> Notifications::Delivered() { return S().delivered; }
void Notifications::SimulateDelivered(const Notification& notification) { S().delivered.push_back(notification); }

void Notifications::Reset() {
  auto& s = S();
  const int generation = s.generation + 1;
  // Besides the lists this forgets the stored permission and the review count, which lives in the
  // same state.
  s = State{};
  s.generation = generation;
}

void Review::RequestReview() {
  CallLog::Record("Review", "RequestReview");
  ++S().reviews;
}

int Review::RequestCount() { return S().reviews; }

}  // namespace Platform::Sdk::Native
