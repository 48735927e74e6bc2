#include "Runtime/Utils/ErrorLine.h"

#include "Platform/Log/Log.h"

namespace Vorn::Utils {

void WriteErrorLine(std::string_view text) { Platform::Log::Error(text); }

}  // namespace Vorn::Utils
