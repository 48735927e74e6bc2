/*
 * Keeps one process-wide list of calls and callbacks behind a mutex. Both recording functions go
 * through Add, which tags the entry with its kind, and the readers copy entries out under the same
 * lock, so a caller holds a snapshot that later records do not change. The list is emptied by
 * Clear, which also runs as a Player reset handler.
 */
#include "Platform/Sdk/CallLog.h"

#include <algorithm>
#include <mutex>

#include "Platform/Log/RecentRecords.h"
#include "Platform/Loop/Player.h"

namespace Platform::Sdk {
namespace {

struct State {
  std::mutex mutex;
  RecentRecords<Call> calls;  // the most recent only, so a long run does not grow
};

// The second static registers the reset handler once, on first access, so a run that never touches
// the log registers nothing.
State& S() {
  static State s;
  static const bool registered = [] {
    Player::AddResetHandler([] { CallLog::Clear(); });
    return true;
  }();
  (void)registered;
  return s;
}

void Add(Call::Kind kind, std::string sdk, std::string method, std::vector<std::string> args) {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  s.calls.Add({kind, std::move(sdk), std::move(method), std::move(args)});
}

std::vector<Call> Filter(const std::string& sdk, Call::Kind kind) {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  std::vector<Call> out;
  std::copy_if(s.calls.Items().begin(), s.calls.Items().end(), std::back_inserter(out),
               [&](const Call& c) { return c.kind == kind && c.sdk == sdk; });
  return out;
}

}  // namespace

std::string Call::ToString() const {
  // A callback of "Store" named "Done" with arguments "a" and "b" gives "Store -> Done(a, b)".
  std::string text = sdk + (kind == Kind::Callback ? " -> " : " ") + method + "(";
  for (size_t i = 0; i < args.size(); ++i) text += (i ? ", " : "") + args[i];
  return text + ")";
}

void CallLog::Record(std::string sdk, std::string method, std::vector<std::string> args) {
  Add(Call::Kind::Call, std::move(sdk), std::move(method), std::move(args));
}

void CallLog::RecordCallback(std::string sdk, std::string method, std::vector<std::string> args) {
  Add(Call::Kind::Callback, std::move(sdk), std::move(method), std::move(args));
}

std::vector<Call> CallLog::All() {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  return s.calls.Items();
}

std::vector<Call> CallLog::CallsTo(const std::string& sdk) { return Filter(sdk, Call::Kind::Call); }
std::vector<Call> CallLog::CallbacksFrom(const std::string& sdk) { return Filter(sdk, Call::Kind::Callback); }

int CallLog::Count(const std::string& sdk, const std::string& method) {
  // CallsTo takes and releases the lock itself. The mutex is not recursive, so holding it here
  // would deadlock.
  auto calls = CallsTo(sdk);
  return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const Call& c) { return c.method == method; }));
}

void CallLog::Clear() {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  s.calls.Clear();
}

}  // namespace Platform::Sdk
