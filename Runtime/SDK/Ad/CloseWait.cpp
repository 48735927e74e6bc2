#include "Runtime/SDK/Ad/CloseWait.h"

#include <utility>

#include "Runtime/Utils/TimerUtils.h"

namespace Vorn::SDK::Ad {

CloseWait::CloseWait(double timeoutSeconds) : seconds(timeoutSeconds) {}

void CloseWait::Start(std::function<void()> onTimedOut) {
  waiting = true;
  const int id = ++shown;
  // The timer of an earlier ad is not cancelled (that would log a line at every close); it finds its
  // ad no longer waited for and does nothing.
  timer = Utils::TimerUtils::Delay(static_cast<float>(seconds), Utils::FrameStage::FrameUpdate,
                                   Utils::TimeKind::UnscaledTime)
              .OnComplete([this, token = std::weak_ptr<int>(alive), id, onTimedOut = std::move(onTimedOut)] {
                if (token.expired() || !waiting || id != shown) return;
                waiting = false;
                onTimedOut();
              });
}

bool CloseWait::Stop() { return std::exchange(waiting, false); }

}  // namespace Vorn::SDK::Ad
