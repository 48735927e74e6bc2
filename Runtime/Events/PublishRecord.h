#pragma once
// What the bus's tap sees of one publish: enough for traces and test recorders, which need not see
// the bus itself.
#include <any>
#include <cstddef>
#include <string>

namespace Vorn::Events {

enum class BusChannel { Typed, Topic, TopicWithPayload };

struct PublishRecord {
  BusChannel channel = BusChannel::Typed;
  std::string key;                // the topic, or the message type's name
  bool stored = false;            // no handler: kept for the next subscriber
  std::size_t handlerCount = 0;   // handlers the publish goes to (0 when stored)
  const std::any* payload = nullptr;  // valid during the tap call; typed: std::shared_ptr<T>; topic: the value, empty without payload
  std::string description;        // the payload in a few words, for traces
};

}  // namespace Vorn::Events
