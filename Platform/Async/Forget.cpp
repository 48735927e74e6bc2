#include "Platform/Async/Forget.h"

#include <string>

#include "Platform/Log/Log.h"

namespace Platform::Async {

void LogException(std::exception_ptr error) {
  if (!error) return;
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    Log::Error(std::string("Unobserved task exception: ") + e.what());
  } catch (...) {
    Log::Error("Unobserved task exception: unknown error");
  }
}

}  // namespace Platform::Async
