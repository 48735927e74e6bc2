/*
 * Starts the core in two main-thread steps: a posted one that moves the state to Initializing, and
 * a delayed delivery that settles it and answers the caller. A failed start puts the state back to
 * Uninitialized, so a later Initialize tries again.
 */
#include "Platform/Sdk/Cloud/ServicesCore.h"

#include "Platform/Async/MainThread.h"
#include "Platform/Loop/Player.h"
#include "Platform/Sdk/AnalyticsFile.h"
#include "Platform/Sdk/CallLog.h"
#include "Platform/Sdk/Delivery.h"
#include "Platform/Sdk/Sandbox.h"

namespace Platform::Sdk::Cloud {
namespace {

struct Core {
  int generation = 0;
  ServicesState state = ServicesState::Uninitialized;
  std::string environment;
};

Core& S() {
  static Core s;
  static const bool registered = [] {
    Player::AddResetHandler([] { ServicesCore::Reset(); });
    return true;
  }();
  (void)registered;
  return s;
}

}  // namespace

void ServicesCore::Initialize(const CoreOptions& options, Done done) {
  CallLog::Record("Cloud", "Initialize", {options.environmentName});
  // The work is the main thread's: hop there first, whoever called.
  MainThread::Post([options, done = std::move(done)] {
    auto& s = S();
    // Only an uninitialized core starts. Otherwise the caller is answered at once from the current
    // state: true when Initialized, false while still Initializing, with an empty error.
    if (s.state != ServicesState::Uninitialized) {
      if (done) done(s.state == ServicesState::Initialized, "");
      return;
    }
    s.state = ServicesState::Initializing;
    s.environment = options.environmentName;
    AppendAnalyticsRecord(kFileName, {{"kind", "initialize"}, {"environment", options.environmentName}});
    const auto settings = Sandbox::Cloud();
    const int generation = s.generation;
    Deliver(settings.initializeDelay, [generation, success = settings.initializeSucceeds, done] {
      auto& st = S();
      // A Reset since the start has raised the generation, so this late result is dropped and done
      // is not called.
      if (st.generation != generation) return;
      st.state = success ? ServicesState::Initialized : ServicesState::Uninitialized;
      CallLog::RecordCallback("Cloud", "Initialize", {success ? "true" : "false"});
      AppendAnalyticsRecord(kFileName, {{"kind", "initialized"}, {"success", success}});
      if (done) done(success, success ? "" : "Services core failed to start");
    });
  });
}

ServicesState ServicesCore::State() { return S().state; }
std::string ServicesCore::EnvironmentName() { return S().environment; }

void ServicesCore::Reset() {
  auto& s = S();
  // The number must outlive the wipe: a fresh Core begins at 0 again, and a delivery that captured
  // 0 would pass for a current one.
  const int generation = s.generation + 1;
  s = Core{};
  s.generation = generation;
}

}  // namespace Platform::Sdk::Cloud
