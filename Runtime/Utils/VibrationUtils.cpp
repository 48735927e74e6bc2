/*
 * Turns vibration kinds into haptic pulses while the saved switch is on. The throttled form closes
 * one shared flag, plays through the plain form and leaves a delay task to open the flag again.
 */
#include "Runtime/Utils/VibrationUtils.h"

#include "Platform/Device/Haptics.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Utils/TimerUtils.h"

namespace Vorn::Utils {
namespace {

bool IsVibrationOpen() { return Vorn::Data::DataView::Data().IsVibrationOpen; }

}  // namespace

bool VibrationUtils::isNextVibrateReady = true;
DelayTask VibrationUtils::delayTask;

void VibrationUtils::Vibrate(VibrationType type) {
  if (!IsVibrationOpen()) return;
  switch (type) {
    case VibrationType::Light:
    case VibrationType::Click:
      Platform::Haptics::Play(Platform::HapticType::Light);
      break;
    case VibrationType::Medium:
      Platform::Haptics::Play(Platform::HapticType::Medium);
      break;
    case VibrationType::Success:
      Platform::Haptics::Play(Platform::HapticType::Success);
      break;
    case VibrationType::Fail:
      Platform::Haptics::Play(Platform::HapticType::Failure);
      break;
    case VibrationType::Hard:
      Platform::Haptics::Play(Platform::HapticType::Heavy);
      break;
    case VibrationType::MenuButton:
      break;
  }
}

void VibrationUtils::VibrateSeries(VibrationType type, float tickDuration) {
  // Returning here leaves the flag and timer untouched, so a call with the switch off starts no
  // cool-down. MenuButton gets past this and starts one, though it plays no pulse.
  if (!IsVibrationOpen() || !isNextVibrateReady) return;
  delayTask.Dispose();
  isNextVibrateReady = false;
  Vibrate(type);
  delayTask = TimerUtils::Delay(tickDuration).OnComplete([] { isNextVibrateReady = true; });
}

void VibrationUtils::Reset() {
  // The old timer goes first, so its callback cannot cut short a cool-down begun after the reset.
  delayTask.Dispose();
  delayTask = DelayTask();
  isNextVibrateReady = true;
}

}  // namespace Vorn::Utils
