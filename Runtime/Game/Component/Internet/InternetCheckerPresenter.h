#pragma once
// Reads the device's internet reachability every 3 s of game time and shows the no-internet panel
// while there is none.

#include <memory>

#include "Platform/DI/EntryPoints.h"
#include "Runtime/Game/Component/Internet/InternetCheckerView.h"

namespace Vorn::Game::Component::Internet {

enum class CheckStatus { NotRachable = 0, Reachable = 1 };

class InternetCheckerPresenter : public Platform::DI::ITickEntry {
 public:
  explicit InternetCheckerPresenter(std::shared_ptr<InternetCheckerView> view) : internetCheckerView(std::move(view)) {}

  void Tick() override;

  CheckStatus Status() const { return _checkStatus; }

 private:
  std::shared_ptr<InternetCheckerView> internetCheckerView;
  float checkDuration = 3.0f;
  float _counter = 0.0f;  // seconds since the last check
  CheckStatus _checkStatus = CheckStatus::NotRachable;
};

}  // namespace Vorn::Game::Component::Internet
