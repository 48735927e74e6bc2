/*
 * Fills the gold counter from the saved data before the view starts listening for messages.
 */
#include "Runtime/Game/Resource/ResourcePresenter.h"

#include "Runtime/Data/DataView.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Game/Resource/ResourceView.h"

namespace Vorn::Game::Resource {

void ResourcePresenter::Initialize() {
  SetAllText();
  Events::VornBus::Subscribe(&currencyView, &ResourceView::OnResourceChange);
  Events::VornBus::Subscribe(&currencyView, &ResourceView::OnUpdateView);
  Events::VornBus::Subscribe(&currencyView, &ResourceView::OnGetOne);
}

void ResourcePresenter::SetAllText() {
  // With isChange false the balance replaces the shown amount, and no animator plays.
  currencyView.SetTextView(ResourceType::Gold, Data::DataView::Data().GoldCount, "", "", false, {}, 0);
}

}  // namespace Vorn::Game::Resource
