#pragma once
// A value that tells its observers about itself: each new observer hears the current value at once,
// then every change (setting an equal value announces nothing).

#include <functional>
#include <utility>

#include "Platform/Rx/Observable.h"

namespace Vorn::Game::Component::Countdown {

template <class T>
class ObservableValue {
 public:
  explicit ObservableValue(T initial = T{}) : current(std::move(initial)) {}
  ObservableValue(const ObservableValue&) = delete;
  ObservableValue& operator=(const ObservableValue&) = delete;

  const T& Value() const { return current; }

  void SetValue(T value) {
    if (value == current) return;
    current = std::move(value);
    changes.OnNext(current);
  }

  /// Calls `onNext` with the current value now and with every later change.
  Platform::Rx::Disposable Subscribe(std::function<void(const T&)> onNext) {
    Platform::Rx::Disposable subscription = changes.AsObservable().Subscribe(onNext);
    if (onNext) onNext(current);
    return subscription;
  }

 private:
  T current;
  Platform::Rx::Subject<T> changes;
};

}  // namespace Vorn::Game::Component::Countdown
