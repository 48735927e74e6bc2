/*
 * Wires the menu's container entries and writes game state into its widgets. The presenter calls
 * LoadLevel once at start and subscribes the handlers to the bus. Widget references are tested
 * before use, so a menu lacking some of them still refreshes the rest.
 */
#include "Runtime/Game/UI/Menus/MainMenu/MainMenuView.h"

#include <fmt/format.h>

#include "Runtime/Data/DataView.h"
#include "Runtime/Game/GlobalValues.h"
#include "Runtime/Game/UI/Menus/MainMenu/MainMenuPresenter.h"
#include "Runtime/Game/UI/Menus/MainMenu/MainMenuService.h"

namespace Vorn::Game::UI::Menus::MainMenu {

void MainMenuView::Register(Platform::DI::ScopeBuilder& builder) {
  builder.RegisterComponent(*this);
  builder.Register<IMainMenuService, MainMenuService>(Platform::DI::Lifetime::Transient);
  builder.Register<MainMenuPresenter>(Platform::DI::Lifetime::Singleton, [this](Platform::DI::Resolver& r) {
    return std::make_shared<MainMenuPresenter>(*this, r.Resolve<IMainMenuService>());
  });
}

void MainMenuView::LoadLevel(const std::shared_ptr<Events::LevelEvents::OnLevelLoad>&) {
  // The season label is the same in every language.
  if (levelTxt) levelTxt->SetText(fmt::format("SEASON {0}", GlobalValues::CurrentSeason() + 1));
  const auto& data = Data::DataView::Data();
  // The threshold level itself counts: with a BalloonShowLevel of 5, level 4 hides the balloon and
  // level 5 shows it.
  if (balloonObj) balloonObj->SetActive(data.CurrentLevel >= data.BalloonShowLevel);
  for (int i = 0; i < static_cast<int>(miniItems.size()); ++i) {
    // A cell's index is its slot in the list, so an empty slot does not shift the cells after it.
    if (miniItems[i]) miniItems[i]->Init(i);
  }
}

void MainMenuView::OnGetResource(const std::shared_ptr<Events::ResourceEvents::OnSendResourceChange>& message) {
  if (message->Type != Resource::ResourceType::Gold) return;
  if (goldBadgeTxt) goldBadgeTxt->SetText(message->FormattedAmount);
  if (goldAnim) goldAnim->Play("change", 0, 0.0f);
}

void MainMenuView::GiveReward() {
  if (removeAdsObj) removeAdsObj->SetActive(false);
}

}  // namespace Vorn::Game::UI::Menus::MainMenu
