#pragma once
// The ticket purchase popup: its purchase buttons do everything; the view and presenter add nothing
// but their registration in the popup scene's scope.

#include "Platform/DI/ScopeBuilder.h"
#include "Platform/DI/EntryPoints.h"
#include "Platform/Rx/Disposable.h"
#include "Runtime/Game/RegisterModule.h"

namespace Vorn::Game::Component::IAPPopup {

class IAPTicketPopupView;

class IAPTicketPopupPresenter : public Platform::DI::IInitializable, public Platform::DI::IDisposable {
 public:
  explicit IAPTicketPopupPresenter(std::shared_ptr<IAPTicketPopupView> view) : popupView(std::move(view)) {}
  void Initialize() override {}
  void Dispose() override { _disposables.Dispose(); }

 private:
  Platform::Rx::CompositeDisposable _disposables;
  std::shared_ptr<IAPTicketPopupView> popupView;
};

class IAPTicketPopupView : public RegisterModule {
 public:
  void Register(Platform::DI::ScopeBuilder& builder) override {
    builder.RegisterComponent(*this);
    builder.RegisterEntryPoint<IAPTicketPopupPresenter>(Platform::DI::Lifetime::Singleton, [](Platform::DI::Resolver& r) {
      return std::make_shared<IAPTicketPopupPresenter>(r.Resolve<IAPTicketPopupView>());
    });
  }
};

}  // namespace Vorn::Game::Component::IAPPopup
