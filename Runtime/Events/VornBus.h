#pragma once
// The game's one publish/subscribe bus, process-wide and static, with three channels:
//  - typed messages: the key is the message type T named at the call; messages travel as
//    std::shared_ptr<T>, so every handler sees the same object and a change one makes is seen by the next;
//  - topics without payload (Topic<>);
//  - topics with one payload (Topic<T>); every handler receives its own copy of the value.
// Handlers run at once, in subscription order, inside Publish; a publish to a key that has handlers,
// with no tap set, copies nothing and allocates nothing (the value reaches handlers in place). A publish that finds no handler is kept
// and handed, in publish order, to the next handler that subscribes to its key (the two topic channels
// share one store per topic), then dropped. Main thread only.
//
// Changes during a delivery: a publish calls the handlers subscribed when it started; a handler that is
// unsubscribed while the publish is under way is not called after its removal, and a handler subscribed
// meanwhile first hears the next publish. A throwing handler's exception leaves Publish and the handlers
// after it are skipped for that publish. During a hand-over the store of the key is taken out of the
// table; if the handler throws, the whole store goes back (ahead of anything stored meanwhile) for the
// next subscriber; if the handler unsubscribes itself, the entries not yet handed over go back.
#include <any>
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "Runtime/Events/BusPayload.h"
#include "Runtime/Events/BusInvoker.h"
#include "Runtime/Events/HandlerId.h"
#include "Runtime/Events/PublishRecord.h"
#include "Runtime/Events/Topic.h"

namespace Vorn::Events {

namespace BusDetail {
struct Slot;
}  // namespace BusDetail

// A payload that does not convert to the handler's payload type.
class BusTypeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class VornBus {
 public:
  using Tap = std::function<void(const PublishRecord&)>;

  VornBus() = delete;

  // ---- typed channel: Subscribe<LevelEvents::OnLevelEnd>(this, &X::OnEnd), or Subscribe(this, &X::OnEnd)
  // with the type taken from the handler's std::shared_ptr<T> parameter.

  template <class T = void, class Obj, class C, class A>
  static void Subscribe(Obj* receiver, void (C::*handler)(A)) {
    using Key = BusDetail::KeyOf<T, A>;
    C* target = receiver;
    SubscribeTyped(typeid(Key), HandlerId::Of(target, handler), [target, handler](const BusDetail::Payload& m, const std::string&) {
      std::invoke(handler, target, *static_cast<const std::shared_ptr<Key>*>(m.value));
    });
  }

  template <class T = void, class Obj, class C, class A>
  static void Subscribe(const Obj* receiver, void (C::*handler)(A) const) {
    using Key = BusDetail::KeyOf<T, A>;
    const C* target = receiver;
    SubscribeTyped(typeid(Key), HandlerId::Of(target, handler), [target, handler](const BusDetail::Payload& m, const std::string&) {
      std::invoke(handler, target, *static_cast<const std::shared_ptr<Key>*>(m.value));
    });
  }

  // A closure, known by `id` for Unsubscribe<T>(id).
  template <class T, class F>
    requires std::is_invocable_v<F&, const std::shared_ptr<T>&>
  static void Subscribe(HandlerId id, F handler) {
    SubscribeTyped(typeid(T), std::move(id), [fn = std::move(handler)](const BusDetail::Payload& m, const std::string&) mutable {
      fn(*static_cast<const std::shared_ptr<T>*>(m.value));
    });
  }

  // Removes one registration of the handler (the latest); a handler never subscribed changes nothing.
  template <class T = void, class Obj, class C, class A>
  static void Unsubscribe(Obj* receiver, void (C::*handler)(A)) {
    C* target = receiver;
    UnsubscribeTyped(typeid(BusDetail::KeyOf<T, A>), HandlerId::Of(target, handler));
  }

  template <class T = void, class Obj, class C, class A>
  static void Unsubscribe(const Obj* receiver, void (C::*handler)(A) const) {
    const C* target = receiver;
    UnsubscribeTyped(typeid(BusDetail::KeyOf<T, A>), HandlerId::Of(target, handler));
  }

  template <class T>
  static void Unsubscribe(const HandlerId& id) {
    UnsubscribeTyped(typeid(T), id);
  }

  // The key is the static type T, not the message's run-time type.
  template <class T>
  static void Publish(const std::shared_ptr<T>& message) {
    Deliver(TypedSlotOf<T>(), 0, BusChannel::Typed, {&message, &typeid(std::shared_ptr<T>)},
            BusDetail::kPayloadOps<std::shared_ptr<T>>);
  }

  template <class T>
  static bool HasSubscriber() {
    return HasTypedSubscriber(typeid(T));
  }

  // ---- topics without payload

  template <class Obj, class C>
  static void Subscribe(const Topic<>& topic, Obj* receiver, void (C::*handler)()) {
    C* target = receiver;
    SubscribeTopic(topic.key, false, HandlerId::Of(target, handler),
                   [target, handler](const BusDetail::Payload&, const std::string&) { std::invoke(handler, target); });
  }

  template <class F>
    requires std::is_invocable_v<F&>
  static void Subscribe(const Topic<>& topic, HandlerId id, F handler) {
    SubscribeTopic(topic.key, false, std::move(id),
                   [fn = std::move(handler)](const BusDetail::Payload&, const std::string&) mutable { fn(); });
  }

  // Removes one registration of the handler (the earliest).
  template <class Obj, class C>
  static void Unsubscribe(const Topic<>& topic, Obj* receiver, void (C::*handler)()) {
    C* target = receiver;
    UnsubscribeTopic(topic.key, false, HandlerId::Of(target, handler));
  }

  static void Unsubscribe(const Topic<>& topic, const HandlerId& id) { UnsubscribeTopic(topic.key, false, id); }

  static void Publish(const Topic<>& topic) {
    Deliver(TopicSlotOf(topic), 0, BusChannel::Topic, {}, BusDetail::kNoPayloadOps);
  }

  // True while the topic has a handler without payload; payload handlers are not counted.
  static bool HasSubscriber(std::string_view topic);
  static bool HasSubscriber(const Topic<>& topic) { return HasSubscriber(topic.key); }

  // ---- topics with payload: Subscribe(SoundEvents::PLAY, this, &X::OnPlay), the payload type from the topic.

  template <class T, class Obj, class C, class A>
    requires(!std::is_void_v<T>)
  static void Subscribe(const Topic<T>& topic, Obj* receiver, void (C::*handler)(A)) {
    C* target = receiver;
    SubscribeTopic(topic.key, true, HandlerId::Of(target, handler), [target, handler](const BusDetail::Payload& p, const std::string& key) {
      T value = BusDetail::ConvertPayload<T>(p, key);
      std::invoke(handler, target, value);
    });
  }

  template <class T, class F>
    requires(!std::is_void_v<T> && std::is_invocable_v<F&, T&>)
  static void Subscribe(const Topic<T>& topic, HandlerId id, F handler) {
    SubscribeTopic(topic.key, true, std::move(id), [fn = std::move(handler)](const BusDetail::Payload& p, const std::string& key) mutable {
      T value = BusDetail::ConvertPayload<T>(p, key);
      fn(value);
    });
  }

  // Removes one registration of the handler (the latest).
  template <class T, class Obj, class C, class A>
    requires(!std::is_void_v<T>)
  static void Unsubscribe(const Topic<T>& topic, Obj* receiver, void (C::*handler)(A)) {
    C* target = receiver;
    UnsubscribeTopic(topic.key, true, HandlerId::Of(target, handler));
  }

  template <class T>
    requires(!std::is_void_v<T>)
  static void Unsubscribe(const Topic<T>& topic, const HandlerId& id) {
    UnsubscribeTopic(topic.key, true, id);
  }

  template <class T>
    requires(!std::is_void_v<T>)
  static void Publish(const Topic<T>& topic, const std::type_identity_t<T>& payload) {
    Deliver(TopicSlotOf(topic), 1, BusChannel::TopicWithPayload, {&payload, &typeid(T)}, BusDetail::kPayloadOps<T>);
  }

  // ---- observation and tests

  // Sees every publish, before its delivery, without being a subscriber. An empty function removes it.
  static void SetTap(Tap tap);

  // Empties every table and removes the tap. Tests only; the game never resets the bus.
  static void ResetForTests();


 private:
  using Invoker = BusDetail::Invoker;
  using Slot = BusDetail::Slot;

  template <class T>
  static inline Slot* typedSlot = nullptr;
  template <class T>
  static Slot& TypedSlotOf() {
    if (!typedSlot<T>) typedSlot<T> = &TypedSlot(typeid(T));
    return *typedSlot<T>;
  }
  static Slot& TypedSlot(std::type_index key);
  static Slot& TopicSlot(std::string_view key);
  template <class T>
  static Slot& TopicSlotOf(const Topic<T>& topic) {
    if (!topic.slot) topic.slot = &TopicSlot(topic.key);
    return *static_cast<Slot*>(topic.slot);
  }

  static void SubscribeTyped(std::type_index key, HandlerId id, Invoker invoke);
  static void UnsubscribeTyped(std::type_index key, const HandlerId& id);
  static bool HasTypedSubscriber(std::type_index key);
  static void SubscribeTopic(std::string_view key, bool withPayload, HandlerId id, Invoker invoke);
  static void UnsubscribeTopic(std::string_view key, bool withPayload, const HandlerId& id);

  // Calls the channel's handlers with the value in place; with no handler, stores the publish; shows it
  // to the tap when one is set. A publish to a key with handlers and no tap allocates nothing.
  static void Deliver(Slot& slot, int channelIndex, BusChannel kind, const BusDetail::Payload& payload,
                      const BusDetail::PayloadOps& ops);
};

}  // namespace Vorn::Events
