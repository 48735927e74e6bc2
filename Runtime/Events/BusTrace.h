#pragma once
// One JSON line describing a bus publish, for the app's trace output.
#include <string>

#include "Runtime/Events/PublishRecord.h"

namespace Vorn::Events {

// {"channel":"typed"|"topic"|"topic_payload","key":...,"stored":bool,"handlers":n,"payload":...}
std::string ToTraceLine(const PublishRecord& record);

}  // namespace Vorn::Events
