/*
 * An entry point that shares ownership of the manager and the presenter, so both live at least as
 * long as it does.
 */
#pragma once
// Starts the sample level: the presenter's bindings, then the manager's greeting.

#include <memory>

#include "Levels/Sample/IOstraSampleManager.h"
#include "Levels/Sample/OstraSamplePresenter.h"
#include "Platform/DI/EntryPoints.h"

namespace Vorn::Game::Levels::OstraSample {

class OstraSampleInitializer : public Platform::DI::IStartEntry {
 public:
  OstraSampleInitializer(std::shared_ptr<IOstraSampleManager> manager, std::shared_ptr<OstraSamplePresenter> presenter)
      : ostraSampleManager(std::move(manager)), ostraSamplePresenter(std::move(presenter)) {}

  // Bindings come first, so presses and language changes are already followed when the greeting is
  // logged. Both pointers must be non-null.
  void Start() override {
    ostraSamplePresenter->Initialize();
    ostraSampleManager->PrintTexts();
  }

 private:
  std::shared_ptr<IOstraSampleManager> ostraSampleManager;
  std::shared_ptr<OstraSamplePresenter> ostraSamplePresenter;
};

}  // namespace Vorn::Game::Levels::OstraSample
