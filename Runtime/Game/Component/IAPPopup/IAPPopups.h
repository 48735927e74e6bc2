#pragma once
// The five purchase popups by name: the gold and energy popups and their lite twins share one view and
// one presenter, told apart by kind and twin; the ticket popup has no behaviour of its own.

#include "Runtime/Game/Component/IAPPopup/IAPTicketPopupView.h"
#include "Runtime/Game/Component/IAPPopup/IAPVideoPopupView.h"

namespace Vorn::Game::Component::IAPPopup {

using IAPGoldPopupView = IAPVideoPopupViewOf<IAPVideoKind::Gold, PopupTwin::Full>;
using IAPGoldLitePopupView = IAPVideoPopupViewOf<IAPVideoKind::Gold, PopupTwin::Lite>;
using IAPEnergyPopupView = IAPVideoPopupViewOf<IAPVideoKind::Energy, PopupTwin::Full>;
using IAPEnergyLitePopupView = IAPVideoPopupViewOf<IAPVideoKind::Energy, PopupTwin::Lite>;

using IAPGoldPopupPresenter = IAPGoldPopupView::Presenter;
using IAPGoldLitePopupPresenter = IAPGoldLitePopupView::Presenter;
using IAPEnergyPopupPresenter = IAPEnergyPopupView::Presenter;
using IAPEnergyLitePopupPresenter = IAPEnergyLitePopupView::Presenter;

}  // namespace Vorn::Game::Component::IAPPopup
