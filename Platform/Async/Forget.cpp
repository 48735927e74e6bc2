/*
 * Turns a stored exception into text by rethrowing it, and logs it.
 */
#include "Platform/Async/Forget.h"

#include <string>

#include "Platform/Log/Log.h"

namespace Platform::Async {

// `error` must not be null, as rethrowing null is undefined; LogException checks first.
std::string ExceptionText(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown error";
  }
}

void LogException(std::exception_ptr error) {
  if (!error) return;
  Log::Error("Unobserved task exception: " + ExceptionText(error));
}

}  // namespace Platform::Async
