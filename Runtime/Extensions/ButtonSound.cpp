#include "Runtime/Extensions/ButtonSound.h"

namespace Vorn::Extensions {

std::function<void()>& ButtonSoundHook() {
  static std::function<void()> hook;
  return hook;
}

void PublishButtonSound() {
  if (auto& hook = ButtonSoundHook()) hook();
}

}  // namespace Vorn::Extensions
