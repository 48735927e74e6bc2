/*
 * Contains exceptions at the call boundary, so the caller's next statement runs even when the
 * action throws; an empty action is skipped.
 */
#include "Runtime/Utils/BubbleWrap.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <typeinfo>

#include "Runtime/Utils/ErrorLine.h"

namespace {

std::string TypeName(const std::type_info& type) {
  int status = 0;
  // The demangled name is allocated with malloc, hence std::free as the deleter.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace

void BubbleWrap::Execute(const std::function<void()>& action) {
  try {
    if (action) action();
  } catch (const std::exception& e) {
    Vorn::Utils::WriteErrorLine(" [BUBBLE] " + TypeName(typeid(e)) + ": " + e.what());
  } catch (...) {
    // A thrown value outside std::exception offers no text to report.
    Vorn::Utils::WriteErrorLine(" [BUBBLE] unknown error");
  }
}
