#pragma once
// The win screen's reward multiplier read off coloured flag images.

#include <vector>

#include "Platform/Scene/Ref.h"
#include "Platform/UI/Image.h"

namespace Vorn::Game::Component::Success {

class ISuccessService {
 public:
  virtual ~ISuccessService() = default;

  virtual int Multiplier() const = 0;
  /// Watches the images every frame: two red ones, one green, two yellow, in that order.
  virtual void StartObserving(const std::vector<Platform::Ref<Platform::UI::Image>>& images) = 0;
  virtual void StopObserving() = 0;
};

}  // namespace Vorn::Game::Component::Success
