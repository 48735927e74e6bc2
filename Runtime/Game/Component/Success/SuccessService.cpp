/*
 * Polls the given images on every update and turns the position of a non-white one into the
 * multiplier, which keeps its last value after observing stops.
 */
#include "Runtime/Game/Component/Success/SuccessService.h"

#include "Platform/Rx/EveryUpdate.h"

namespace Vorn::Game::Component::Success {

namespace {

// The multiplier each image position stands for: red, red, green, yellow, yellow.
constexpr int kMultipliers[] = {2, 2, 5, 3, 3};

}  // namespace

void SuccessService::StartObserving(const std::vector<Platform::Ref<Platform::UI::Image>>& images) {
  StopObserving();
  watched = images;
  Check();
  observing = Platform::Rx::EveryUpdate().Subscribe([this](long) { Check(); });
}

void SuccessService::StopObserving() {
  observing.Dispose();
  observing = {};
}

void SuccessService::Check() {
  for (std::size_t i = 0; i < watched.size() && i < std::size(kMultipliers); ++i) {
    const auto& image = watched[i];
    // The last non-white position wins: colours at 0 and 2 give 5.
    if (image && image->color() != glm::vec4(1.0f)) multiplier = kMultipliers[i];
  }
}

}  // namespace Vorn::Game::Component::Success
