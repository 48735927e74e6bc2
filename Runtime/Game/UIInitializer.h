/*
 * Holds shared references to the components between two phases: the constructor resolves them and
 * Initialize starts them. The object must therefore be built from a resolver that already knows
 * every type below, and Initialize is a separate call that the owner makes afterwards.
 */
#pragma once
// Starts the shell's thirteen components in their fixed order, between start-up steps 5 and 6.

#include <memory>

#include "Platform/DI/Resolver.h"
#include "Runtime/Game/Component/Countdown/CountdownPresenter.h"
#include "Runtime/Game/Component/Fail/FailPresenter.h"
#include "Runtime/Game/Component/Focuser/FocuserPresenter.h"
#include "Runtime/Game/Component/IGNotification/IGPresenter.h"
#include "Runtime/Game/Component/Popup/PopupPresenter.h"
#include "Runtime/Game/Component/RemoveBanner/RemoveBannerPresenter.h"
#include "Runtime/Game/Component/Success/SuccessPresenter.h"
#include "Runtime/Game/Localization/LocalizatorPresenter.h"
#include "Runtime/Game/Resource/ResourcePresenter.h"
#include "Runtime/Game/ResourceSender/ResourceSenderPresenter.h"
#include "Runtime/Game/UI/Menus/MainMenu/MainMenuPresenter.h"
#include "Runtime/SDK/Ad/ISpecializedAdService.h"
#include "Runtime/SDK/IAP/IAPPresenter.h"

namespace Vorn::Game {

// Keeps its own share of each component, so they live at least as long as this object.
class UIInitializer {
 public:
  // Only resolves; nothing is started here. The resolver is not kept, so it need not outlive the
  // call on this object's account.
  explicit UIInitializer(Platform::DI::Resolver& resolver);

  /// Step 5, the thirteen initialisations in order, step 6.
  void Initialize();

 private:
  // C++ initialises members in declaration order, so this list, not the constructor's initialiser
  // list, decides the order of resolving. It has no effect on the order in which Initialize starts
  // them.
  std::shared_ptr<Localization::LocalizatorPresenter> localizatorPresenter;
  std::shared_ptr<SDK::IAP::IAPPresenter> iAPPresenter;
  std::shared_ptr<Component::IGNotification::IGPresenter> iGPresenter;
  std::shared_ptr<Component::Popup::PopupPresenter> popupPresenter;
  std::shared_ptr<UI::Menus::MainMenu::MainMenuPresenter> mainMenuPresenter;
  std::shared_ptr<Resource::ResourcePresenter> currencyPresenter;
  std::shared_ptr<Component::Success::SuccessPresenter> successPresenter;
  std::shared_ptr<Component::Fail::FailPresenter> failPresenter;
  std::shared_ptr<SDK::Ad::ISpecializedAdService> specializedAdService;
  std::shared_ptr<ResourceSender::ResourceSenderPresenter> resourceSenderPresenter;
  std::shared_ptr<Component::RemoveBanner::RemoveBannerPresenter> removeBannerPresenter;
  std::shared_ptr<Component::Focuser::FocuserPresenter> focuserPresenter;
  std::shared_ptr<Component::Countdown::CountdownPresenter> countdownPresenter;
};

}  // namespace Vorn::Game
