#pragma once
// The handlers a service has hooked onto the ads SDK's reports, unhooked together when the service
// is disposed or destroyed, so no report reaches a service that is gone.

#include <functional>
#include <utility>
#include <vector>

#include "Platform/Sdk/Event.h"

namespace Vorn::SDK::Ad {

class SdkHooks {
 public:
  SdkHooks() = default;
  SdkHooks(const SdkHooks&) = delete;
  SdkHooks& operator=(const SdkHooks&) = delete;
  ~SdkHooks() { Clear(); }

  template <class... Args, class F>
  void Add(Platform::Sdk::Event<Args...>& event, F handler) {
    const int id = event.Add(std::move(handler));
    removers_.push_back([&event, id] { event.Remove(id); });
  }

  bool Empty() const { return removers_.empty(); }

  void Clear() {
    auto removers = std::move(removers_);
    removers_.clear();
    for (auto& remove : removers) remove();
  }

 private:
  std::vector<std::function<void()>> removers_;
};

}  // namespace Vorn::SDK::Ad
