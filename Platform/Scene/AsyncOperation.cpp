/*
 * Holds completion actions until Complete() runs them through Fence.
 */
#include "Platform/Scene/AsyncOperation.h"

#include "Platform/Log/Fence.h"

namespace Platform {

void AsyncOperation::OnCompleted(std::function<void()> action) {
  if (done) {
    Fence(action);
    return;
  }
  completed.push_back(std::move(action));
}

void AsyncOperation::Complete() {
  // Set before the actions run, so one that calls OnCompleted() again is served at once.
  done = true;
  progressValue = 1;
  auto actions = std::move(completed);
  completed.clear();
  for (auto& a : actions) Fence(a);
}

}  // namespace Platform
