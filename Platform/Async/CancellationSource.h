#pragma once
// The owning side of a cancellation: hands out tokens and requests cancellation once. Copies share
// one state. Main thread only.

#include <memory>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Log/Fence.h"

namespace Platform::Async {

class CancellationSource {
 public:
  CancellationSource() : state(std::make_shared<detail::CancelState>()) {}

  CancellationToken Token() const { return CancellationToken(state); }
  bool IsCancellationRequested() const { return state->requested; }

  /// Requests cancellation: the registered callbacks run once, in registration order (a callback that
  /// throws is written as an error line and the others still run). Later calls do nothing.
  void Cancel() const {
    if (state->requested) return;
    state->requested = true;
    auto callbacks = std::move(state->callbacks);
    state->callbacks.clear();
    for (auto& [id, callback] : callbacks) {
      if (callback) Fence(callback);
    }
  }

 private:
  std::shared_ptr<detail::CancelState> state;
};

}  // namespace Platform::Async
