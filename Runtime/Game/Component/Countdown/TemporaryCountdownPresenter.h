#pragma once
// Temporary countdown presenter: its start subscribes nothing, so no countdown runs; replaced by the
// real presenter.

#include "Platform/DI/EntryPoints.h"

namespace Vorn::Game::Component::Countdown {

class TemporaryCountdownPresenter : public Platform::DI::IDisposable {
 public:
  /// Does nothing.
  void Initialize();
  /// Does nothing: there is no countdown to stop.
  void Dispose() override;
};

}  // namespace Vorn::Game::Component::Countdown
