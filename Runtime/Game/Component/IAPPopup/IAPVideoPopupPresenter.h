#pragma once
// The presenter of a gold or energy purchase popup (full or lite): fills the video texts, the count
// text and the icons from the answers and messages of its kind, and turns a video-button click into
// the kind's click topic. It lives with its popup scene's scope, shown or not. A callback that reaches
// it after its Dispose (the bus may hand a request over late) does nothing, and none of its callbacks
// throws into the code that answers.

#include <memory>
#include <string>
#include <tuple>

#include "Platform/DI/EntryPoints.h"
#include "Platform/Rx/Disposable.h"
#include "Runtime/Events/ButtonEvents.h"
#include "Runtime/Events/CountdownEvents.h"
#include "Runtime/Events/ResourceEvents.h"
#include "Runtime/Game/Component/IAPPopup/IAPVideoPopupKind.h"

namespace Platform {
class Sprite;
}

namespace Vorn::Game::Component::IAPPopup {

class IAPVideoPopupView;

class IAPVideoPopupPresenter : public Platform::DI::IInitializable, public Platform::DI::IDisposable {
 public:
  explicit IAPVideoPopupPresenter(std::shared_ptr<IAPVideoPopupView> view);
  ~IAPVideoPopupPresenter() override;
  IAPVideoPopupPresenter(const IAPVideoPopupPresenter&) = delete;
  IAPVideoPopupPresenter& operator=(const IAPVideoPopupPresenter&) = delete;

  /// Subscribes, writes the count text (gold), asks for the video amount and the icon in its kind's
  /// order, and binds the video button.
  void Initialize() override;
  /// Unsubscribes and unbinds the video button; later callbacks do nothing.
  void Dispose() override;

  void OnSendResourceChange(const std::shared_ptr<Events::ResourceEvents::OnSendResourceChange>& message);
  void OnVidAmountChange(const std::shared_ptr<Events::ButtonEvents::OnVidAmountChange>& message);
  void OnCountdownChange(const std::tuple<std::string, Events::TimeSpan, std::string>& change);

 private:
  void AskForVideoAmount();
  void AskForIcon();
  void ShowVideoAmount(int currentAmount, const std::string& formattedAmount, float width);
  void ShowIcon(const std::shared_ptr<const Platform::Sprite>& icon);

  std::shared_ptr<IAPVideoPopupView> popupView;
  const IAPVideoKindInfo& kind;
  Platform::Rx::CompositeDisposable _disposables;
  std::shared_ptr<int> alive = std::make_shared<int>(0);
  bool subscribed = false;
};

/// One type per popup, so that each popup's scope knows its own.
template <IAPVideoKind Kind, PopupTwin Twin>
class IAPVideoPopupPresenterOf final : public IAPVideoPopupPresenter {
 public:
  using IAPVideoPopupPresenter::IAPVideoPopupPresenter;
};

}  // namespace Vorn::Game::Component::IAPPopup
