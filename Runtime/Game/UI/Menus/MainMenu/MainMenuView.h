#pragma once
// The main menu as set on the game scene: the season label and its strip of ten level cells, the gold
// badge, the remove-ads offer, the settings button and the reward balloon with the area it roams.
// Registers itself, the menu service and the menu presenter.

#include <memory>
#include <vector>

#include "Platform/Animation/Animator.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Ref.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Runtime/Events/LevelEvents.h"
#include "Runtime/Events/ResourceEvents.h"
#include "Runtime/Game/Component/RoadmapMini/RoadmapMiniItem.h"
#include "Runtime/Game/RegisterModule.h"

namespace Vorn::Game::UI::Menus::MainMenu {

class MainMenuView : public RegisterModule {
 public:
  // Set by the scene builder.
  Platform::Ref<Platform::SceneObject> balloonObj;
  Platform::Ref<Platform::SceneObject> menuObj;  // not used
  Platform::Ref<Platform::UI::Button> settingBtn;
  Platform::Ref<Platform::UI::Button> balloonBtn;
  Platform::Ref<Platform::UI::Text> balloonGoldAmountTxt;
  Platform::Ref<Platform::Animator> goldAnim;  // the gold badge's animator
  Platform::Ref<Platform::UI::Text> levelTxt;  // the season label
  Platform::Ref<Platform::SceneObject> removeAdsObj;
  std::vector<Platform::Ref<Game::Component::RoadmapMini::RoadmapMiniItem>> miniItems;  // one a level of a season
  Platform::Ref<Platform::UI::RectTransform> canvasRect;  // the area the balloon roams
  Platform::Ref<Platform::UI::RectTransform> balloonRect;
  Platform::Ref<Platform::UI::Text> goldBadgeTxt;

  /// Adds the view, IMainMenuService as MainMenuService (transient) and MainMenuPresenter (singleton).
  void Register(Platform::DI::ScopeBuilder& builder) override;

  /// Refreshes the season label, the balloon's visibility and every cell (at start and on each level load).
  void LoadLevel(const std::shared_ptr<Events::LevelEvents::OnLevelLoad>& message);
  /// The gold badge follows the gold counter; other kinds are ignored.
  void OnGetResource(const std::shared_ptr<Events::ResourceEvents::OnSendResourceChange>& message);
  /// The no-ads purchase: the remove-ads offer goes.
  void GiveReward();
};

}  // namespace Vorn::Game::UI::Menus::MainMenu
