#pragma once
// The dalgona screen's presenter in the level's container. It holds a collection of disposables for
// the bindings it will make; today it binds nothing and no rule of the level depends on it.

#include "Platform/Rx/Disposable.h"

namespace Vorn::Game::Levels::DalgonaChallange {

class DalgonaUIPresenter {
 public:
  DalgonaUIPresenter() = default;

  void Initialize() {}
  void SetLevelStatus() {}
  void SetSubscriptions() {}
  void Dispose() {}

  const Platform::Rx::CompositeDisposable& Disposables() const { return _disposables; }

 private:
  Platform::Rx::CompositeDisposable _disposables;
};

}  // namespace Vorn::Game::Levels::DalgonaChallange
