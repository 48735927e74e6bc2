#pragma once
// The tutorial panels as set on a scene. A scene that wants them adds the view to its container's
// installer; the game's own scenes show no tutorial.

#include <vector>

#include "Runtime/Game/Component/Tutorial/Tutorial.h"
#include "Runtime/Game/RegisterModule.h"

namespace Vorn::Game::Component::Tutorial {

class TutorialView : public RegisterModule {
 public:
  std::vector<Tutorial> tutorials;

  /// Adds the view, ITutorialService as TutorialService (singleton) and TutorialPresenter as an entry
  /// point that fills the service when the container starts.
  void Register(Platform::DI::ScopeBuilder& builder) override;
};

}  // namespace Vorn::Game::Component::Tutorial
