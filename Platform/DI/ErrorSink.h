#pragma once
// Where the container writes the error line of an entry point that threw. By default they go to the
// engine log.

#include <functional>
#include <string>

namespace Platform::DI {

using ErrorSink = std::function<void(const std::string&)>;

// Replaces the sink; an empty function restores the engine-log default.
void SetErrorSink(ErrorSink sink);
void ReportError(const std::string& line);

}  // namespace Platform::DI
