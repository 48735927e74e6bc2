#pragma once
// Runs game code from the loop: an exception is written as an engine error line and the loop goes on.

#include <exception>
#include <string>

#include "Platform/Log/Log.h"

namespace Platform {

template <class F>
void Fence(F&& action) {
  try {
    action();
  } catch (const std::exception& e) {
    Log::Error(e.what());
  } catch (...) {
    Log::Error("unknown exception");
  }
}

}  // namespace Platform
