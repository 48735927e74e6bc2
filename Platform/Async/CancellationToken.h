#pragma once
// The listening side of a cancellation: waits check it and register to hear when it is requested.
// A default token is never cancelled. Main thread only.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Platform::Async {

namespace detail {
struct CancelState {
  bool requested = false;
  int nextId = 1;
  std::vector<std::pair<int, std::function<void()>>> callbacks;
};
}  // namespace detail

class CancellationToken {
 public:
  /// A token that is never cancelled.
  CancellationToken() = default;

  bool IsCancellationRequested() const { return state && state->requested; }
  bool CanBeCanceled() const { return state != nullptr; }

  /// Runs `callback` when cancellation is requested, at once if it already is. Returns an id for
  /// Unregister (0 when the callback ran at once or can never run).
  int Register(std::function<void()> callback) const {
    if (!state) return 0;
    if (state->requested) {
      if (callback) callback();
      return 0;
    }
    const int id = state->nextId++;
    state->callbacks.emplace_back(id, std::move(callback));
    return id;
  }

  void Unregister(int id) const {
    if (!state || id == 0) return;
    auto& list = state->callbacks;
    for (auto it = list.begin(); it != list.end(); ++it) {
      if (it->first == id) {
        list.erase(it);
        return;
      }
    }
  }

 private:
  friend class CancellationSource;
  explicit CancellationToken(std::shared_ptr<detail::CancelState> s) : state(std::move(s)) {}

  std::shared_ptr<detail::CancelState> state;
};

}  // namespace Platform::Async
