#pragma once
// Reactive streams, as far as the game uses them: an observable with value, error and completion
// channels (one-value observables for asynchronous results), subjects, and the per-frame stream.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Rx/Disposable.h"

namespace Platform::Rx {

/// What travels on the error channel.
struct Error {
  std::string message;
};

/// Placeholder for streams without a value.
struct Unit {
  bool operator==(const Unit&) const = default;
};

template <class T>
struct Observer {
  std::function<void(const T&)> onNext;
  std::function<void(const Error&)> onError;
  std::function<void()> onCompleted;
};

template <class T>
class Observable {
 public:
  using SubscribeFn = std::function<Disposable(std::shared_ptr<Observer<T>>)>;

  Observable() = default;
  explicit Observable(SubscribeFn fn) : subscribeFn(std::move(fn)) {}

  /// Makes an observable whose `fn` runs for each subscription; it may call the observer later.
  static Observable Create(SubscribeFn fn) { return Observable(std::move(fn)); }
  /// One value, then completion, delivered at subscription.
  static Observable Return(T value) {
    return Observable([value](std::shared_ptr<Observer<T>> o) {
      if (o->onNext) o->onNext(value);
      if (o->onCompleted) o->onCompleted();
      return Disposable([] {});
    });
  }
  /// An error, delivered at subscription.
  static Observable Throw(Error error) {
    return Observable([error](std::shared_ptr<Observer<T>> o) {
      if (o->onError) o->onError(error);
      return Disposable([] {});
    });
  }

  /// Subscribes; the returned disposable stops further calls. After an error or completion nothing
  /// more is delivered.
  Disposable Subscribe(std::function<void(const T&)> onNext, std::function<void(const Error&)> onError = {},
                       std::function<void()> onCompleted = {}) const {
    auto alive = std::make_shared<bool>(true);
    auto observer = std::make_shared<Observer<T>>();
    observer->onNext = [alive, onNext](const T& v) {
      if (*alive && onNext) onNext(v);
    };
    observer->onError = [alive, onError](const Error& e) {
      if (!*alive) return;
      *alive = false;
      if (onError) onError(e);
    };
    observer->onCompleted = [alive, onCompleted] {
      if (!*alive) return;
      *alive = false;
      if (onCompleted) onCompleted();
    };
    Disposable inner = subscribeFn ? subscribeFn(observer) : Disposable([] {});
    return Disposable([alive, inner] {
      *alive = false;
      inner.Dispose();
    });
  }

  /// Values that pass `predicate`.
  Observable Where(std::function<bool(const T&)> predicate) const {
    auto source = *this;
    return Observable([source, predicate](std::shared_ptr<Observer<T>> o) {
      return source.Subscribe([o, predicate](const T& v) { if (predicate(v)) o->onNext(v); },
                              [o](const Error& e) { o->onError(e); }, [o] { o->onCompleted(); });
    });
  }

  /// The first `count` values, then completion.
  Observable Take(int count) const {
    auto source = *this;
    return Observable([source, count](std::shared_ptr<Observer<T>> o) {
      auto left = std::make_shared<int>(count);
      auto self = std::make_shared<Disposable>();
      if (count <= 0) {
        o->onCompleted();
        return Disposable([] {});
      }
      *self = source.Subscribe(
          [o, left, self](const T& v) {
            if (*left <= 0) return;
            --*left;
            o->onNext(v);
            if (*left == 0) {
              o->onCompleted();
              self->Dispose();
            }
          },
          [o](const Error& e) { o->onError(e); }, [o] { o->onCompleted(); });
      if (*left == 0) self->Dispose();
      return *self;
    });
  }

  /// Each value mapped through `f`.
  template <class F>
  auto Select(F f) const -> Observable<std::decay_t<decltype(f(std::declval<const T&>()))>> {
    using U = std::decay_t<decltype(f(std::declval<const T&>()))>;
    auto source = *this;
    return Observable<U>([source, f](std::shared_ptr<Observer<U>> o) {
      return source.Subscribe([o, f](const T& v) { o->onNext(f(v)); }, [o](const Error& e) { o->onError(e); },
                              [o] { o->onCompleted(); });
    });
  }

 private:
  SubscribeFn subscribeFn;
};

/// A hot stream that forwards what it is told to every current subscriber, in subscription order.
template <class T>
class Subject {
 public:
  void OnNext(const T& value) {
    auto current = observers;  // a subscriber may unsubscribe or subscribe while we deliver
    for (auto& [id, o] : current) {
      if (IsSubscribed(id)) o->onNext(value);
    }
  }
  void OnError(const Error& error) {
    auto current = std::move(observers);
    observers.clear();
    finished = true;
    for (auto& [id, o] : current) o->onError(error);
  }
  void OnCompleted() {
    auto current = std::move(observers);
    observers.clear();
    finished = true;
    for (auto& [id, o] : current) o->onCompleted();
  }
  bool HasObservers() const { return !observers.empty(); }

  Observable<T> AsObservable() {
    auto weak = std::weak_ptr<Subject*>(self);
    return Observable<T>([weak](std::shared_ptr<Observer<T>> o) {
      auto s = weak.lock();
      if (!s || (*s)->finished) {
        if (s && o->onCompleted) o->onCompleted();
        return Disposable([] {});
      }
      Subject* subject = *s;
      const int id = subject->nextId++;
      subject->observers.push_back({id, o});
      return Disposable([weak, id] {
        if (auto alive = weak.lock()) (*alive)->Remove(id);
      });
    });
  }

  Subject() : self(std::make_shared<Subject*>(this)) {}
  Subject(const Subject&) = delete;
  Subject& operator=(const Subject&) = delete;

 private:
  bool IsSubscribed(int id) const {
    for (auto& entry : observers) {
      if (entry.first == id) return true;
    }
    return false;
  }
  void Remove(int id) {
    for (auto it = observers.begin(); it != observers.end(); ++it) {
      if (it->first == id) {
        observers.erase(it);
        return;
      }
    }
  }

  std::vector<std::pair<int, std::shared_ptr<Observer<T>>>> observers;
  int nextId = 1;
  bool finished = false;
  std::shared_ptr<Subject*> self;  // lets observables made from this subject outlive it safely
};

}  // namespace Platform::Rx
