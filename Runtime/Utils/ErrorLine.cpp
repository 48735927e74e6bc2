/*
 * Forwards the text to VornLogger as an error, copied into a std::string.
 */
#include "Runtime/Utils/ErrorLine.h"

#include "Runtime/Utils/VornLogger.h"

namespace Vorn::Utils {

void WriteErrorLine(std::string_view text) { VornLogger::LogError(std::string(text)); }

}  // namespace Vorn::Utils
