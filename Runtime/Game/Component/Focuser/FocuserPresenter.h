#pragma once
// Connects the focuser view to "focuser_events.on_focused" and "focuser_events.on_unfocused".

#include <memory>

#include "Runtime/Game/Component/Focuser/FocuserView.h"

namespace Vorn::Game::Component::Focuser {

class FocuserPresenter {
 public:
  explicit FocuserPresenter(std::shared_ptr<FocuserView> view) : focuserView(std::move(view)) {}

  void Initialize();

 private:
  std::shared_ptr<FocuserView> focuserView;
};

}  // namespace Vorn::Game::Component::Focuser
