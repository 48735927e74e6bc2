#pragma once
// Hands the view's tutorial panels to the service, by kind, when the container starts.

#include <memory>

#include "Platform/DI/EntryPoints.h"
#include "Runtime/Game/Component/Tutorial/ITutorialService.h"

namespace Vorn::Game::Component::Tutorial {

class TutorialView;

class TutorialPresenter : public Platform::DI::IStartEntry {
 public:
  TutorialPresenter(TutorialView& view, std::shared_ptr<ITutorialService> service)
      : tutorialView(view), tutorialService(std::move(service)) {}

  /// A new map for the service with every panel under its kind. A second panel of one kind is a data
  /// error: the first stays, with a warning. A kind that is none of the known ones is logged and skipped.
  void Start() override;

 private:
  TutorialView& tutorialView;
  std::shared_ptr<ITutorialService> tutorialService;
};

}  // namespace Vorn::Game::Component::Tutorial
