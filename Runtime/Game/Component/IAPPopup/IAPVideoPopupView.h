#pragma once
// The view of a gold or energy purchase popup, full or lite: the video button, its text, object and
// icons, and the count text. The gold popups' goldCountTxt, goldVidTxt, goldVidObj and vidImgs, and the
// energy popups' energyCountTxt (never written), energyVidTxt, energyVidObj and energyImgs, are the
// fields below. Registers itself and its presenter in the popup scene's scope.

#include <memory>
#include <vector>

#include "Platform/DI/ScopeBuilder.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Ref.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Runtime/Game/Component/IAPPopup/IAPVideoPopupPresenter.h"
#include "Runtime/Game/RegisterModule.h"

namespace Vorn::Game::Component::IAPPopup {

class IAPVideoPopupView : public RegisterModule {
 public:
  // Set by the scene builder.
  Platform::Ref<Platform::UI::Button> videoBtn;
  Platform::Ref<Platform::UI::Text> countTxt;
  Platform::Ref<Platform::UI::Text> vidTxt;
  Platform::Ref<Platform::SceneObject> vidObj;
  std::vector<Platform::Ref<Platform::UI::Image>> vidImgs;

  const Platform::Ref<Platform::UI::Button>& VideoBtn() const { return videoBtn; }
  const Platform::Ref<Platform::UI::Text>& CountTxt() const { return countTxt; }

  virtual IAPVideoKind Kind() const = 0;
};

template <IAPVideoKind K, PopupTwin Twin>
class IAPVideoPopupViewOf final : public IAPVideoPopupView {
 public:
  using Presenter = IAPVideoPopupPresenterOf<K, Twin>;

  IAPVideoKind Kind() const override { return K; }

  /// The gold popups' count text: the video gold reward, written at start.
  const Platform::Ref<Platform::UI::Text>& GoldCountTxt() const
    requires(K == IAPVideoKind::Gold)
  {
    return countTxt;
  }
  /// The energy popups' count text, which nothing writes.
  const Platform::Ref<Platform::UI::Text>& EnergyCountTxt() const
    requires(K == IAPVideoKind::Energy)
  {
    return countTxt;
  }

  void Register(Platform::DI::ScopeBuilder& builder) override {
    builder.RegisterComponent(*this);
    builder.RegisterEntryPoint<Presenter>(Platform::DI::Lifetime::Singleton, [](Platform::DI::Resolver& r) {
      return std::make_shared<Presenter>(r.Resolve<IAPVideoPopupViewOf>());
    });
  }
};

}  // namespace Vorn::Game::Component::IAPPopup
