#pragma once
// What VornBus keeps for one key, and how it walks a key's handlers: the handlers of the key's channels
// and the publishes stored for the next subscriber. Only the bus's own source (and its tests) see it,
// so a change here rebuilds nothing that publishes or subscribes.
#include <any>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "Runtime/Events/BusInvoker.h"
#include "Runtime/Events/BusPayload.h"
#include "Runtime/Events/HandlerId.h"

namespace Vorn::Events::BusDetail {

// One registration.
struct Handler {
  HandlerId id;
  Invoker invoke;
  bool removed = false;  // set through Remove, which also silences the invoker

  void Remove() {
    removed = true;
    invoke.Silence();
  }
};

// The handlers of one key on one channel, in subscription order. While a delivery (or a hand-over)
// runs on the channel, the list does not move: a removed handler is only flagged, and a new one waits
// in `joining` (each at its own address) after the ones already there. When the last delivery ends the
// removed ones go and the joining ones move in. So a publish walks the list itself, never a copy.
struct Channel {
  std::vector<Handler> handlers;
  std::vector<std::unique_ptr<Handler>> joining;
  std::size_t live = 0;   // handlers not removed
  int delivering = 0;     // deliveries and hand-overs under way
  bool unsettled = false; // a handler was removed or joined during a delivery

  void Settle();
};

// Marks a delivery under way on a channel; the last one to end settles the list.
class Delivering {
 public:
  // Deliveries nest strictly, so each puts back the count it found (a store, not a read-modify-write).
  explicit Delivering(Channel& c) : channel(c), outer(c.delivering) { channel.delivering = outer + 1; }
  ~Delivering() {
    channel.delivering = outer;
    if (outer == 0 && channel.unsettled) channel.Settle();
  }
  Delivering(const Delivering&) = delete;
  Delivering& operator=(const Delivering&) = delete;

 private:
  Channel& channel;
  const int outer;
};

// Marks a delivery on a channel where none was under way. It sets and clears the mark with plain
// stores, so back-to-back publishes do not wait on each other through the count.
class OnlyDelivery {
 public:
  explicit OnlyDelivery(Channel& c) : channel(c) { channel.delivering = 1; }
  ~OnlyDelivery() {
    channel.delivering = 0;
    if (channel.unsettled) channel.Settle();
  }
  OnlyDelivery(const OnlyDelivery&) = delete;
  OnlyDelivery& operator=(const OnlyDelivery&) = delete;

 private:
  Channel& channel;
};

// A publish kept for the next subscriber: a boxed copy of its value, and how to find the value in it.
struct Entry {
  std::any box;
  const void* (*view)(const std::any&) = nullptr;

  Payload View() const { return box.has_value() ? Payload{view(box), &box.type()} : Payload{}; }
};

// One key: its name (the topic, or the message type's name, for the tap and type errors), its
// channels (typed: [0]; a topic: [0] without payload, [1] with payload) and its stored publishes
// (shared by both channels of a topic). Made on first use and never freed, so a publish can keep a
// pointer to it.
struct Slot {
  std::string name;
  Channel channels[2];
  std::vector<Entry> store;
  bool storeTrimmed = false;  // the store has dropped its oldest entries once (warned once a key)
};

// The most publishes one key keeps for a subscriber to come: past that the oldest go, so a key that
// nothing ever subscribes to does not grow with play time.
inline constexpr std::size_t kMaxStoredPerKey = 256;

// Whether the bus has a tap.
inline constinit bool tapSet = false;

}  // namespace Vorn::Events::BusDetail
