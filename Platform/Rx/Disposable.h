#pragma once
// Something that can be released once: a subscription, a timer, a binding. Copies share one state,
// so disposing any copy releases it for all.

#include <functional>
#include <memory>
#include <vector>

namespace Platform::Rx {

class Disposable {
 public:
  Disposable() = default;
  explicit Disposable(std::function<void()> onDispose)
      : state(std::make_shared<State>(State{std::move(onDispose), false})) {}

  /// Runs the release action the first time; later calls do nothing.
  void Dispose() const {
    if (!state || state->disposed) return;
    state->disposed = true;
    auto action = std::move(state->action);
    state->action = nullptr;
    if (action) action();
  }
  bool IsDisposed() const { return !state || state->disposed; }
  explicit operator bool() const { return state != nullptr; }

 private:
  struct State {
    std::function<void()> action;
    bool disposed;
  };
  std::shared_ptr<State> state;
};

/// A bag of disposables released together. Adding to a disposed bag releases the new one at once.
class CompositeDisposable {
 public:
  CompositeDisposable() = default;
  CompositeDisposable(const CompositeDisposable&) = delete;
  CompositeDisposable& operator=(const CompositeDisposable&) = delete;
  ~CompositeDisposable() { Dispose(); }

  void Add(Disposable d) {
    if (disposed) {
      d.Dispose();
      return;
    }
    items.push_back(std::move(d));
  }
  /// Releases everything held; the bag takes no more (additions are released at once).
  void Dispose() {
    disposed = true;
    Clear();
  }
  /// Releases everything held; the bag stays usable.
  void Clear() {
    auto held = std::move(items);
    items.clear();
    for (auto& d : held) d.Dispose();
  }
  bool IsDisposed() const { return disposed; }
  size_t Count() const { return items.size(); }

 private:
  std::vector<Disposable> items;
  bool disposed = false;
};

/// `disposable` is added to `bag`; returns it for chaining.
inline Disposable AddTo(Disposable disposable, CompositeDisposable& bag) {
  bag.Add(disposable);
  return disposable;
}

}  // namespace Platform::Rx
