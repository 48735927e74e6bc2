#pragma once
// A widget's event: listeners added and removed by id, called in the order they were added. It can
// also be read as a reactive stream (a Unit per call for Signal<>, the value for Signal<T>).

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Platform/Rx/Observable.h"

namespace Platform::UI {

template <class... Args>
struct SignalValue {
  using type = Rx::Unit;
};
template <class T>
struct SignalValue<T> {
  using type = T;
};

template <class... Args>
class Signal {
  static_assert(sizeof...(Args) <= 1, "a signal carries at most one value");

 public:
  using Listener = std::function<void(const Args&...)>;
  using Value = typename SignalValue<Args...>::type;

  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  /// Adds a listener; the id removes it.
  int AddListener(Listener listener) {
    const int id = state->nextId++;
    state->listeners.push_back({id, std::move(listener)});
    return id;
  }
  void RemoveListener(int id) {
    auto& list = state->listeners;
    for (auto it = list.begin(); it != list.end(); ++it) {
      if (it->first == id) {
        list.erase(it);
        return;
      }
    }
  }
  void RemoveAllListeners() { state->listeners.clear(); }
  int ListenerCount() const { return static_cast<int>(state->listeners.size()); }

  /// Calls every listener; one added or removed meanwhile is not called this time.
  void Invoke(const Args&... args) {
    auto current = state->listeners;
    for (auto& [id, listener] : current) {
      if (Has(id)) listener(args...);
    }
  }

  /// Each later invocation as a stream value. Disposing the subscription removes its listener; once the
  /// widget is gone the stream is silent.
  Rx::Observable<Value> AsObservable() {
    std::weak_ptr<State> weak = state;
    return Rx::Observable<Value>([weak](std::shared_ptr<Rx::Observer<Value>> o) {
      auto s = weak.lock();
      if (!s) return Rx::Disposable([] {});
      const int id = s->nextId++;
      s->listeners.push_back({id, [o](const Args&... args) {
                                if constexpr (sizeof...(Args) == 0) {
                                  o->onNext(Rx::Unit{});
                                } else {
                                  o->onNext(args...);
                                }
                              }});
      return Rx::Disposable([weak, id] {
        if (auto alive = weak.lock()) {
          auto& list = alive->listeners;
          for (auto it = list.begin(); it != list.end(); ++it) {
            if (it->first == id) {
              list.erase(it);
              return;
            }
          }
        }
      });
    });
  }

 private:
  struct State {
    std::vector<std::pair<int, Listener>> listeners;
    int nextId = 1;
  };
  bool Has(int id) const {
    for (auto& entry : state->listeners) {
      if (entry.first == id) return true;
    }
    return false;
  }

  std::shared_ptr<State> state = std::make_shared<State>();
};

}  // namespace Platform::UI
