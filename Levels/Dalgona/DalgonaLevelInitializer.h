#pragma once
// The start entry point of the dalgona container: keeps the presenter; its start does nothing yet.

#include <memory>

#include "Levels/Dalgona/DalgonaUIPresenter.h"
#include "Platform/DI/EntryPoints.h"
#include "Platform/DI/Resolver.h"

namespace Vorn::Game::Levels::DalgonaChallange {

class DalgonaLevelInitializer : public Platform::DI::IStartEntry {
 public:
  explicit DalgonaLevelInitializer(Platform::DI::Resolver& resolver)
      : _presenter(resolver.Resolve<DalgonaUIPresenter>()) {}

  void Start() override {}

  const std::shared_ptr<DalgonaUIPresenter>& Presenter() const { return _presenter; }

 private:
  std::shared_ptr<DalgonaUIPresenter> _presenter;
};

}  // namespace Vorn::Game::Levels::DalgonaChallange
