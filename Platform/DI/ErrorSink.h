#pragma once
// Where the container writes the error line of an entry point that threw. The game connects it to the
// engine log; until then lines go to standard error.

#include <functional>
#include <string>

namespace Platform::DI {

using ErrorSink = std::function<void(const std::string&)>;

// Replaces the sink; an empty function restores the standard-error default.
void SetErrorSink(ErrorSink sink);
void ReportError(const std::string& line);

}  // namespace Platform::DI
