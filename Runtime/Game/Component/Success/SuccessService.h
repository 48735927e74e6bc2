#pragma once
// Multiplier from the flag images: while observed, an image whose colour is not white sets it to 2
// (the red ones), 5 (the green one) or 3 (the yellow ones). Starts at 1.

#include <vector>

#include <glm/glm.hpp>

#include "Platform/DI/EntryPoints.h"
#include "Platform/Rx/Disposable.h"
#include "Runtime/Game/Component/Success/ISuccessService.h"

namespace Vorn::Game::Component::Success {

class SuccessService : public ISuccessService, public Platform::DI::IDisposable {
 public:
  int Multiplier() const override { return multiplier; }
  void StartObserving(const std::vector<Platform::Ref<Platform::UI::Image>>& images) override;
  void StopObserving() override;
  void Dispose() override { StopObserving(); }

 private:
  void Check();

  int multiplier = 1;
  std::vector<Platform::Ref<Platform::UI::Image>> watched;
  Platform::Rx::Disposable observing;
};

}  // namespace Vorn::Game::Component::Success
