/*
 * Turns one publish record into a single line of JSON.
 */
#include "Runtime/Events/BusTrace.h"

#include <nlohmann/json.hpp>

namespace Vorn::Events {

namespace {
const char* ChannelName(BusChannel channel) {
  switch (channel) {
    case BusChannel::Typed: return "typed";
    case BusChannel::Topic: return "topic";
    case BusChannel::TopicWithPayload: return "topic_payload";
  }
  return "unknown";
}
}  // namespace

std::string ToTraceLine(const PublishRecord& record) {
  // The ordered type keeps the keys as inserted; plain json would sort them.
  nlohmann::ordered_json line;
  line["channel"] = ChannelName(record.channel);
  line["key"] = record.key;
  line["stored"] = record.stored;
  line["handlers"] = record.handlerCount;
  line["payload"] = record.description;
  // Indent -1 puts everything on one line, and line breaks inside texts are escaped.
  return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace Vorn::Events
