#pragma once
// The cloud-services core stand-in, which the store needs started: initialize with options carrying
// an environment name. Initialize may be called from a worker; its end is reported on the main
// thread after the sandbox's ("cloud") delay. What it receives is appended to "sandbox-cloud.jsonl"
// in the data folder.

#include <functional>
#include <string>

namespace Platform::Sdk::Cloud {

struct CoreOptions {
  std::string environmentName = "production";
  CoreOptions& SetEnvironmentName(std::string name) {
    environmentName = std::move(name);
    return *this;
  }
};

enum class ServicesState { Uninitialized, Initializing, Initialized };

class ServicesCore {
 public:
  using Done = std::function<void(bool success, const std::string& error)>;
  static inline const char* kFileName = "sandbox-cloud.jsonl";

  /// Starts the core; `done` (optional) runs on the main thread when it ends. Safe from any thread.
  static void Initialize(const CoreOptions& options, Done done = {});
  /// Main thread.
  static ServicesState State();
  static std::string EnvironmentName();
  static void Reset();
};

}  // namespace Platform::Sdk::Cloud
