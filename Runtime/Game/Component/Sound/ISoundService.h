#pragma once
// The sound service as the start-up sees it: builds the sound pools once and reports when done.

#include <functional>

namespace Vorn::Game::Component::Sound {

class ISoundService {
 public:
  virtual ~ISoundService() = default;
  /// Subscribes the sound topics, then builds the pools on the main thread; `loadCallback` (may be
  /// empty) is called once with true when they are built, false when building failed.
  virtual void Initialize(std::function<void(bool)> loadCallback) = 0;
};

}  // namespace Vorn::Game::Component::Sound
