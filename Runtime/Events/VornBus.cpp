#include "Runtime/Events/VornBus.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "Platform/Log/Log.h"
#include "Runtime/Events/BusSlot.h"

namespace Vorn::Events {

HandlerId HandlerId::Unique() {
  static std::uint64_t next = 0;
  HandlerId id;
  id.serial_ = ++next;
  return id;
}

namespace BusDetail {

std::string TypeName(const char* mangled) {
  int status = 0;
  char* name = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string text = (status == 0 && name) ? name : mangled;
  std::free(name);
  return text;
}

std::string TypeName(const std::type_info& type) { return TypeName(type.name()); }

void ThrowTypeError(std::string_view key, const std::type_info& held, const std::type_info& wanted) {
  std::string heldName = held == typeid(void) ? "no payload" : TypeName(held);
  throw BusTypeError(fmt::format("VornBus: '{}' carries {}, the handler takes {}", key, heldName, TypeName(wanted)));
}

std::string DescribeNumber(float value) { return fmt::format("{}", value); }
std::string DescribeNumber(double value) { return fmt::format("{}", value); }
std::string DescribeNumber(long long value) { return fmt::format("{}", value); }

}  // namespace BusDetail

void BusDetail::Channel::Settle() {
  unsettled = false;
  std::erase_if(handlers, [](const Handler& h) { return h.removed; });
  for (auto& h : joining) {
    if (!h->removed) handlers.push_back(std::move(*h));
  }
  joining.clear();
}

namespace {

using BusDetail::Channel;
using BusDetail::Delivering;
using BusDetail::Entry;
using BusDetail::Handler;
using BusDetail::Payload;
using BusDetail::PayloadOps;
using BusDetail::Slot;
using Store = std::vector<Entry>;

struct StringHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

using SlotPtr = std::unique_ptr<Slot>;

struct Tables {
  std::unordered_map<std::type_index, SlotPtr> typed;
  std::unordered_map<std::string, SlotPtr, StringHash, std::equal_to<>> topics;
  VornBus::Tap tap;
};

Tables& Bus() {
  static Tables tables;
  return tables;
}

void Notify(BusChannel channel, const std::string& key, bool stored, std::size_t count, const std::any& payload,
            std::string (*describe)(const std::any&)) {
  PublishRecord record;
  record.channel = channel;
  record.key = key;
  record.stored = stored;
  record.handlerCount = count;
  record.payload = &payload;
  record.description = describe(payload);
  VornBus::Tap copy = Bus().tap;  // the tap may replace itself
  copy(record);
}

Handler& Add(Channel& channel, HandlerId id, BusDetail::Invoker invoke) {
  ++channel.live;
  Handler handler{std::move(id), std::move(invoke), false};
  if (channel.delivering > 0) {
    channel.unsettled = true;
    channel.joining.push_back(std::make_unique<Handler>(std::move(handler)));
    return *channel.joining.back();
  }
  channel.handlers.push_back(std::move(handler));
  return channel.handlers.back();
}

// The earliest (or latest) live registration of `id`; subscription order is `handlers`, then `joining`.
Handler* Find(Channel& channel, const HandlerId& id, bool latestFirst) {
  auto matches = [&](const Handler& h) { return !h.removed && h.id == id; };
  if (latestFirst) {
    for (auto it = channel.joining.rbegin(); it != channel.joining.rend(); ++it) {
      if (matches(**it)) return it->get();
    }
    for (auto it = channel.handlers.rbegin(); it != channel.handlers.rend(); ++it) {
      if (matches(*it)) return &*it;
    }
  } else {
    for (Handler& h : channel.handlers) {
      if (matches(h)) return &h;
    }
    for (auto& h : channel.joining) {
      if (matches(*h)) return h.get();
    }
  }
  return nullptr;
}

void Remove(Channel& channel, const HandlerId& id, bool latestFirst) {
  Handler* found = Find(channel, id, latestFirst);
  if (!found) return;
  found->Remove();
  --channel.live;
  channel.unsettled = true;
  if (channel.delivering == 0) channel.Settle();
}

// Gives the new handler every stored entry of the slot, in publish order, and drops them.
void HandOver(Slot& slot, Channel& channel, Handler& handler) {
  if (slot.store.empty()) return;
  Store entries = std::move(slot.store);
  slot.store.clear();
  Delivering guard(channel);

  auto putBack = [&](std::size_t from) {
    if (from >= entries.size()) return;
    slot.store.insert(slot.store.begin(), std::make_move_iterator(entries.begin() + static_cast<std::ptrdiff_t>(from)),
                      std::make_move_iterator(entries.end()));
  };

  std::size_t handed = 0;
  try {
    for (; handed < entries.size(); ++handed) {
      if (handler.removed) break;
      handler.invoke(entries[handed].View(), slot.name);
    }
  } catch (...) {
    putBack(0);
    throw;
  }
  putBack(handed);
}

}  // namespace

VornBus::Slot& VornBus::TypedSlot(std::type_index key) {
  SlotPtr& slot = Bus().typed[key];
  if (!slot) {
    slot = std::make_unique<Slot>();
    slot->name = BusDetail::TypeName(key.name());
  }
  return *slot;
}

VornBus::Slot& VornBus::TopicSlot(std::string_view key) {
  auto& topics = Bus().topics;
  auto it = topics.find(key);
  if (it == topics.end()) {
    auto slot = std::make_unique<Slot>();
    slot->name = std::string(key);
    it = topics.emplace(slot->name, std::move(slot)).first;
  }
  return *it->second;
}

namespace {

// The first `joined` handlers that joined while another delivery ran.
void CallJoining(Slot& slot, Channel& channel, std::size_t joined, const Payload& payload) {
  for (std::size_t i = 0; i < joined; ++i) {
    Handler& handler = *channel.joining[i];
    if (!handler.removed) handler.invoke(payload, slot.name);
  }
}

// The long way: stores the publish when the channel has no handler, shows it to the tap, delivers.
void DeliverNoted(Slot& slot, int channelIndex, BusChannel kind, const Payload& payload, const PayloadOps& ops) {
  Channel& channel = slot.channels[channelIndex];
  if (channel.live == 0) {
    Entry entry{ops.box(payload.value), ops.view};
    if (BusDetail::tapSet) Notify(kind, slot.name, true, 0, entry.box, ops.describe);
    if (slot.store.size() >= BusDetail::kMaxStoredPerKey) {
      slot.store.erase(slot.store.begin());
      if (!slot.storeTrimmed) {
        slot.storeTrimmed = true;
        Platform::Log::Warning("VornBus: " + slot.name + " has kept " + std::to_string(BusDetail::kMaxStoredPerKey) +
                               " publishes with no subscriber; the oldest are dropped from now on");
      }
    }
    slot.store.push_back(std::move(entry));
    return;
  }
  Delivering guard(channel);
  // The handlers registered now; any added from here on join after them and hear the next publish.
  const std::size_t count = channel.handlers.size();
  const std::size_t joined = channel.joining.size();
  if (BusDetail::tapSet) Notify(kind, slot.name, false, channel.live, ops.box(payload.value), ops.describe);
  for (std::size_t i = 0; i < count; ++i) {
    Handler& handler = channel.handlers[i];
    if (!handler.removed) handler.invoke(payload, slot.name);
  }
  CallJoining(slot, channel, joined, payload);
}

}  // namespace

// The usual case (handlers, no tap, no other delivery under way on the channel, so nothing waits in
// `joining`) walks the list in place; a store, a tap or a nested publish goes the long way.
void VornBus::Deliver(Slot& slot, int channelIndex, BusChannel kind, const Payload& payload, const PayloadOps& ops) {
  Channel& channel = slot.channels[channelIndex];
  if (BusDetail::tapSet || channel.live == 0 || channel.delivering != 0) {
    DeliverNoted(slot, channelIndex, kind, payload, ops);
    return;
  }
  BusDetail::OnlyDelivery guard(channel);
  // The list does not move while a delivery runs: handlers added from here on join after it.
  Handler* const end = channel.handlers.data() + channel.handlers.size();
  // A handler removed meanwhile is silenced, so the walk needs no check.
  for (Handler* handler = channel.handlers.data(); handler != end; ++handler) {
    handler->invoke(payload, slot.name);
  }
}

void VornBus::SubscribeTyped(std::type_index key, HandlerId id, Invoker invoke) {
  Slot& slot = TypedSlot(key);
  Handler& handler = Add(slot.channels[0], std::move(id), std::move(invoke));
  HandOver(slot, slot.channels[0], handler);
}

void VornBus::UnsubscribeTyped(std::type_index key, const HandlerId& id) { Remove(TypedSlot(key).channels[0], id, true); }

bool VornBus::HasTypedSubscriber(std::type_index key) {
  const auto& typed = Bus().typed;
  auto it = typed.find(key);
  return it != typed.end() && it->second->channels[0].live > 0;
}

void VornBus::SubscribeTopic(std::string_view key, bool withPayload, HandlerId id, Invoker invoke) {
  Slot& slot = TopicSlot(key);
  Channel& channel = slot.channels[withPayload ? 1 : 0];
  Handler& handler = Add(channel, std::move(id), std::move(invoke));
  HandOver(slot, channel, handler);
}

void VornBus::UnsubscribeTopic(std::string_view key, bool withPayload, const HandlerId& id) {
  // Without payload the earliest registration goes, with payload the latest.
  Remove(TopicSlot(key).channels[withPayload ? 1 : 0], id, withPayload);
}

bool VornBus::HasSubscriber(std::string_view topic) {
  const auto& topics = Bus().topics;
  auto it = topics.find(topic);
  return it != topics.end() && it->second->channels[0].live > 0;
}

void VornBus::SetTap(Tap tap) {
  Bus().tap = std::move(tap);
  BusDetail::tapSet = static_cast<bool>(Bus().tap);
}

void VornBus::ResetForTests() {
  // The slots stay (publishes hold pointers to them); what they hold goes. A list a delivery is
  // walking is only flagged, and compacted when that delivery ends.
  auto empty = [](Slot& slot) {
    for (Channel& channel : slot.channels) {
      for (auto& handler : channel.handlers) handler.Remove();
      for (auto& handler : channel.joining) handler->Remove();
      channel.live = 0;
      channel.unsettled = true;
      if (channel.delivering == 0) channel.Settle();
    }
    slot.store.clear();
  };
  Tables& bus = Bus();
  for (auto& [key, slot] : bus.typed) empty(*slot);
  for (auto& [key, slot] : bus.topics) empty(*slot);
  bus.tap = nullptr;
  BusDetail::tapSet = false;
}

}  // namespace Vorn::Events
