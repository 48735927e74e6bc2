#pragma once
// An owning bag for a level component's teardown: bus subscriptions, timers, tweens, routines,
// cancellation sources and any other release action go in as they are made, and one Clear or Dispose
// unsubscribes and cancels them all (last added first). A level component keeps one and disposes it
// when its scene object is destroyed (LevelBehaviour does that for you).
//
//   bag.Subscribe(DuckLevelEvents::LEVEL_COMPLETED, this, &DuckLevelView::OnLevelCompleted);
//   bag.Add(TimerUtils::Delay(0.5f)).OnComplete([this] { UIOpenAnimations(); });
//   bag.Add(ScaleTo(aimImage, 1.4f, 0.3f));
//
// Main thread only.

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "Platform/Async/CancellationSource.h"
#include "Platform/Rx/Disposable.h"
#include "Platform/Tween/Routine.h"
#include "Platform/Tween/Tween.h"
#include "Runtime/Events/Topic.h"
#include "Runtime/Utils/DelayTask.h"

namespace Vorn::Events {
class VornBus;
}

namespace Vorn::Game::Levels::Common {

class LevelBag {
 public:
  LevelBag() = default;
  LevelBag(const LevelBag&) = delete;
  LevelBag& operator=(const LevelBag&) = delete;
  ~LevelBag() { Dispose(); }

  // ---- bus subscriptions, unsubscribed with the same handler on release
  //
  // The bus is only declared here (it is the last template parameter, left to its default), so the
  // many level components that hold a bag but never subscribe through it do not rebuild when the bus
  // changes. A component that subscribes through the bag includes Runtime/Events/VornBus.h.

  /// A topic without payload.
  template <class Obj, class C, class Bus = Events::VornBus>
  void Subscribe(const Events::Topic<>& topic, Obj* receiver, void (C::*handler)()) {
    C* target = receiver;
    Bus::Subscribe(topic, target, handler);
    Keep([topic, target, handler] { Bus::Unsubscribe(topic, target, handler); });
  }

  /// A topic with one payload value.
  template <class T, class Obj, class C, class A, class Bus = Events::VornBus>
    requires(!std::is_void_v<T>)
  void Subscribe(const Events::Topic<T>& topic, Obj* receiver, void (C::*handler)(A)) {
    C* target = receiver;
    Bus::Subscribe(topic, target, handler);
    Keep([topic, target, handler] { Bus::Unsubscribe(topic, target, handler); });
  }

  /// A typed message (the type taken from the handler's std::shared_ptr<T> parameter).
  template <class Obj, class C, class A, class Bus = Events::VornBus>
  void Subscribe(Obj* receiver, void (C::*handler)(A)) {
    C* target = receiver;
    Bus::Subscribe(target, handler);
    Keep([target, handler] { Bus::Unsubscribe(target, handler); });
  }

  // ---- things that run on: each is returned so calls chain

  /// Disposed (cancelled) on release.
  Utils::DelayTask Add(Utils::DelayTask task);
  /// Killed, without its completion, on release.
  Platform::Tweening::Tween Add(Platform::Tweening::Tween tween);
  /// Stopped on release.
  Platform::Tweening::Routine Add(Platform::Tweening::Routine routine);
  /// Cancelled on release.
  Platform::Async::CancellationSource Add(Platform::Async::CancellationSource source);
  /// Disposed on release.
  Platform::Rx::Disposable Add(Platform::Rx::Disposable disposable);
  /// Any release action, run once on release.
  void Add(std::function<void()> release);

  /// Releases everything held, last added first; the bag stays usable.
  void Clear();
  /// Releases everything held; from then on whatever is added is released at once.
  void Dispose();
  bool IsDisposed() const { return disposed; }
  /// Entries held (finished timers, tweens and routines are dropped from time to time).
  std::size_t Count() const { return entries.size(); }

 private:
  struct Entry {
    std::function<void()> release;
    std::function<bool()> finished;  // empty: kept until released
  };

  void Keep(std::function<void()> release, std::function<bool()> finished = {});
  void DropFinished();

  std::vector<Entry> entries;
  std::size_t pruneAt = 64;
  bool disposed = false;
};

}  // namespace Vorn::Game::Levels::Common
