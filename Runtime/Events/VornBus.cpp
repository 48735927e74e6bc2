#include "Runtime/Events/VornBus.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <vector>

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

namespace {

// One registration. Delivery works on a copy of the list, so a removed handler is flagged and skipped.
struct Handler {
  HandlerId id;
  std::function<void(const std::any&, std::string_view)> invoke;
  bool removed = false;
};

using HandlerPtr = std::shared_ptr<Handler>;
using HandlerList = std::vector<HandlerPtr>;
using Store = std::vector<std::any>;

struct StringHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

template <class V>
using TopicMap = std::unordered_map<std::string, V, StringHash, std::equal_to<>>;

struct Tables {
  std::unordered_map<std::type_index, HandlerList> subscribers;
  std::unordered_map<std::type_index, Store> cachedPublishes;
  TopicMap<HandlerList> stringSubscribers;
  TopicMap<HandlerList> stringSubscribersWithArgs;
  TopicMap<Store> cachedStringPublishes;  // shared by both topic channels
  VornBus::Tap tap;
};

Tables& Bus() {
  static Tables tables;
  return tables;
}

template <class Map>
auto& Slot(Map& map, std::type_index key) {
  return map[key];
}

template <class V>
auto& Slot(TopicMap<V>& map, std::string_view key) {
  auto it = map.find(key);
  if (it == map.end()) it = map.try_emplace(std::string(key)).first;
  return it->second;
}

// Gives the new handler every stored entry of its key, in publish order, and drops them.
template <class StoreMap, class K>
void HandOver(StoreMap& stores, const K& key, std::string_view keyText, const HandlerPtr& handler) {
  auto it = stores.find(key);
  if (it == stores.end()) return;
  Store entries = std::move(it->second);
  stores.erase(it);

  auto putBack = [&](std::size_t from) {
    if (from >= entries.size()) return;
    Store& now = Slot(stores, key);
    now.insert(now.begin(), std::make_move_iterator(entries.begin() + static_cast<std::ptrdiff_t>(from)),
               std::make_move_iterator(entries.end()));
  };

  std::size_t handed = 0;
  try {
    for (; handed < entries.size(); ++handed) {
      if (handler->removed) break;
      handler->invoke(entries[handed], keyText);
    }
  } catch (...) {
    putBack(0);
    throw;
  }
  putBack(handed);
}

template <class HandlerMap, class K>
HandlerPtr Add(HandlerMap& handlers, const K& key, HandlerId id,
               std::function<void(const std::any&, std::string_view)> invoke) {
  auto handler = std::make_shared<Handler>(Handler{std::move(id), std::move(invoke), false});
  Slot(handlers, key).push_back(handler);
  return handler;
}

template <class HandlerMap, class K>
void Remove(HandlerMap& handlers, const K& key, const HandlerId& id, bool latestFirst) {
  auto it = handlers.find(key);
  if (it == handlers.end()) return;
  HandlerList& list = it->second;
  auto matches = [&](const HandlerPtr& h) { return h->id == id; };
  HandlerList::iterator found;
  if (latestFirst) {
    auto r = std::find_if(list.rbegin(), list.rend(), matches);
    if (r == list.rend()) return;
    found = std::next(r).base();
  } else {
    found = std::find_if(list.begin(), list.end(), matches);
    if (found == list.end()) return;
  }
  (*found)->removed = true;
  list.erase(found);
  if (list.empty()) handlers.erase(it);
}

void Notify(BusChannel channel, std::string key, bool stored, std::size_t count, const std::any& payload,
            std::string (*describe)(const std::any&)) {
  const VornBus::Tap& tap = Bus().tap;
  if (!tap) return;
  PublishRecord record;
  record.channel = channel;
  record.key = std::move(key);
  record.stored = stored;
  record.handlerCount = count;
  record.payload = &payload;
  record.description = describe(payload);
  VornBus::Tap copy = tap;  // the tap may replace itself
  copy(record);
}

// Delivers to the handlers registered now, skipping any removed on the way.
template <class HandlerMap, class StoreMap, class K>
void Deliver(BusChannel channel, HandlerMap& handlers, StoreMap& stores, const K& key, std::string_view keyText,
             std::any payload, std::string (*describe)(const std::any&)) {
  auto it = handlers.find(key);
  if (it == handlers.end()) {
    Notify(channel, std::string(keyText), true, 0, payload, describe);
    Slot(stores, key).push_back(std::move(payload));
    return;
  }
  HandlerList snapshot = it->second;
  Notify(channel, std::string(keyText), false, snapshot.size(), payload, describe);
  for (const HandlerPtr& handler : snapshot) {
    if (!handler->removed) handler->invoke(payload, keyText);
  }
}

}  // namespace

void VornBus::SubscribeTyped(std::type_index key, HandlerId id, Invoker invoke) {
  Tables& bus = Bus();
  HandlerPtr handler = Add(bus.subscribers, key, std::move(id), std::move(invoke));
  HandOver(bus.cachedPublishes, key, std::string_view(), handler);
}

void VornBus::UnsubscribeTyped(std::type_index key, const HandlerId& id) { Remove(Bus().subscribers, key, id, true); }

void VornBus::PublishTyped(std::type_index key, std::any message, Describer describe) {
  Tables& bus = Bus();
  std::string name = bus.tap ? BusDetail::TypeName(key.name()) : std::string();
  Deliver(BusChannel::Typed, bus.subscribers, bus.cachedPublishes, key, name, std::move(message), describe);
}

bool VornBus::HasTypedSubscriber(std::type_index key) { return Bus().subscribers.contains(key); }

void VornBus::SubscribeTopic(std::string_view key, bool withPayload, HandlerId id, Invoker invoke) {
  Tables& bus = Bus();
  auto& handlers = withPayload ? bus.stringSubscribersWithArgs : bus.stringSubscribers;
  HandlerPtr handler = Add(handlers, key, std::move(id), std::move(invoke));
  HandOver(bus.cachedStringPublishes, key, key, handler);
}

void VornBus::UnsubscribeTopic(std::string_view key, bool withPayload, const HandlerId& id) {
  Tables& bus = Bus();
  if (withPayload) {
    Remove(bus.stringSubscribersWithArgs, key, id, true);
  } else {
    Remove(bus.stringSubscribers, key, id, false);
  }
}

void VornBus::PublishTopic(std::string_view key, bool withPayload, std::any payload, Describer describe) {
  Tables& bus = Bus();
  if (withPayload) {
    Deliver(BusChannel::TopicWithPayload, bus.stringSubscribersWithArgs, bus.cachedStringPublishes, key, key,
            std::move(payload), describe);
  } else {
    Deliver(BusChannel::Topic, bus.stringSubscribers, bus.cachedStringPublishes, key, key, std::move(payload),
            describe);
  }
}

bool VornBus::HasSubscriber(std::string_view topic) {
  const auto& handlers = Bus().stringSubscribers;
  return handlers.find(topic) != handlers.end();
}

void VornBus::SetTap(Tap tap) { Bus().tap = std::move(tap); }

void VornBus::ResetForTests() {
  Tables& bus = Bus();
  bus.subscribers.clear();
  bus.cachedPublishes.clear();
  bus.stringSubscribers.clear();
  bus.stringSubscribersWithArgs.clear();
  bus.cachedStringPublishes.clear();
  bus.tap = nullptr;
}

}  // namespace Vorn::Events
