#pragma once
// Temporary frame-rate counter: records nothing and is replaced by the real counter. It is ticked
// every frame like the real one, and the tick does nothing.

#include <utility>

#include "Platform/DI/EntryPoints.h"
#include "Runtime/SDK/Amplitute/IAmplituteFpsCounter.h"

namespace Vorn::SDK::Amplitute {

class TemporaryAmplituteFpsCounter : public IAmplituteFpsCounter, public Platform::DI::ITickable {
 public:
  /// (30, the largest float): what a recording without any sample reports.
  std::pair<float, float> GetFpsValues() override;
  /// Does nothing.
  void StartFpsRecording() override;
  /// Does nothing.
  void Tick() override;
};

}  // namespace Vorn::SDK::Amplitute
