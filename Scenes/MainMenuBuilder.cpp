// The main menu is the game scene's heads-up layer and stays on screen for the whole run, over the
// level being played and under the popups: nothing in the game hides it. Along the top edge it holds
// the gold badge and the remove-ads offer (top left), the season label, the strip of ten level cells
// and the settings button (top right, below the gold counter). The reward balloon roams a band below
// the strip, clear of the middle of the screen where the levels take their taps.
// The settings popup shares popup level 0 with the result screens: like them it is a panel, and panels
// replace each other on the context stack, so one waits for the other to close (a level that ends while
// the settings are open shows its result once they close). The no-ads strip runs along the bottom
// edge; its presenter shows it only during play. The strip and the menu's remove-ads offer both sell
// the no-ads product asset (Resources/Products/Active/NoAds.json).

#include "Scenes/MainMenuBuilder.h"

#include <string>

#include "Platform/Animation/Animator.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Runtime/Game/Component/RoadmapMini/RoadmapMiniItem.h"
#include "Runtime/Game/Component/Setting/SettingButton.h"
#include "Runtime/Game/GlobalValues.h"
#include "Runtime/SDK/IAP/IAPButton.h"
#include "Scenes/ProductAssets.h"
#include "Scenes/SceneElements.h"

namespace Vorn::Scenes {
namespace {

using Platform::UI::RectTransform;
namespace UI = Platform::UI;
namespace Menu = Game::UI::Menus::MainMenu;
namespace Setting = Game::Component::Setting;

// Cell colours: failed, passed, current and still to come.
constexpr glm::vec4 kFailColour{0.90f, 0.26f, 0.24f, 1.0f};
constexpr glm::vec4 kSuccessColour{0.30f, 0.76f, 0.36f, 1.0f};
constexpr glm::vec4 kCurrentColour{1.00f, 0.80f, 0.20f, 1.0f};
constexpr glm::vec4 kPassiveColour{0.55f, 0.55f, 0.60f, 1.0f};

// The strip of cells: its height on screen, the cells' size and the distance between their centres.
constexpr float kStripY = 1660.0f;
constexpr float kCellSize = 80.0f;
constexpr float kCellSpacing = 88.0f;

/// A label that lets taps through to what lies below it.
UI::Text* Caption(Platform::Scene& scene, const char* name, RectTransform* parent, glm::vec2 at, glm::vec2 size,
                  const std::string& text) {
  auto* label = Element(scene, name, parent, at, size)->sceneObject()->AddComponent<UI::Text>();
  label->SetText(text);
  label->SetRaycastTarget(false);
  return label;
}

/// A picture that lets taps through, shown or hidden by its owner.
Platform::SceneObject* Mark(Platform::Scene& scene, const char* name, RectTransform* parent, glm::vec2 at,
                           const std::string& sprite) {
  auto* image = Element(scene, name, parent, at, {kCellSize * 0.6f, kCellSize * 0.6f})
                    ->sceneObject()
                    ->AddComponent<UI::Image>();
  image->SetSprite(sprite);
  image->SetRaycastTarget(false);
  return image->sceneObject();
}

Game::Component::RoadmapMini::RoadmapMiniItem* Cell(Platform::Scene& scene, RectTransform* strip, int index) {
  const glm::vec2 at{540.0f + (static_cast<float>(index) - 4.5f) * kCellSpacing, kStripY};
  auto* rect = Element(scene, "Cell", strip, at, {kCellSize, kCellSize});
  auto* cell = rect->sceneObject()->AddComponent<Game::Component::RoadmapMini::RoadmapMiniItem>();
  cell->inImg = rect->sceneObject()->AddComponent<UI::Image>();
  cell->inImg->SetRaycastTarget(false);
  cell->checkObj = Mark(scene, "Check", rect, at, "roadmap_check");
  cell->crossObj = Mark(scene, "Cross", rect, at, "roadmap_cross");
  cell->lockObj = Mark(scene, "Lock", rect, at, "roadmap_lock");
  cell->lvlTxt = Caption(scene, "Number", rect, at, {kCellSize, kCellSize}, std::to_string(index + 1));
  cell->lvlTxtObj = cell->lvlTxt->sceneObject();
  cell->failClr = kFailColour;
  cell->successClr = kSuccessColour;
  cell->currentClr = kCurrentColour;
  cell->passiveClr = kPassiveColour;
  return cell;
}

/// A switch of the settings panel at `at`, with its caption above it.
Setting::SettingButton* Switch(Platform::Scene& scene, const char* name, const char* captionName, const char* caption,
                               RectTransform* parent, glm::vec2 at) {
  auto* button = Widget<UI::Button>(scene, name, parent, at, {220, 120});
  auto* item = button->sceneObject()->AddComponent<Setting::SettingButton>();
  item->backImg = button->sceneObject()->Get<UI::Image>();
  auto* rect = button->sceneObject()->Get<RectTransform>();
  item->notObj = Mark(scene, "Off", rect, at, "switch_off_mark");
  Caption(scene, captionName, parent, at + glm::vec2(0, 110), {300, 70}, caption);
  return item;
}

}  // namespace

Menu::MainMenuView* BuildMainMenu(Platform::Scene& scene, RectTransform* canvas) {
  auto* root = Element(scene, "MainMenu", canvas, {540, 960}, {1080, 1920});
  auto* view = root->sceneObject()->AddComponent<Menu::MainMenuView>();
  view->menuObj = root->sceneObject();

  auto* badge = Element(scene, "GoldBadge", root, {170, 1840}, {240, 70});
  badge->sceneObject()->AddComponent<UI::Image>()->SetRaycastTarget(false);
  view->goldAnim = badge->sceneObject()->AddComponent<Platform::Animator>(
      Controller({Platform::AnimatorState("idle", 1, true), Platform::AnimatorState("change", 0.3f)}));
  view->goldBadgeTxt = Caption(scene, "GoldBadgeText", badge, {190, 1840}, {200, 70}, "0");

  // The remove-ads offer is a purchase button of the no-ads product: its price under the caption.
  auto* offer = Widget<UI::Button>(scene, "RemoveAdsOffer", root, {70, 1750}, {100, 100});
  offer->sceneObject()->Get<UI::Image>()->SetSprite("no_ads_offer");
  auto* offerRect = offer->sceneObject()->Get<RectTransform>();
  Caption(scene, "RemoveAdsText", offerRect, {70, 1770}, {100, 50}, "NO ADS");
  auto* offerButton = offer->sceneObject()->AddComponent<SDK::IAP::IAPButton>();
  offerButton->product = ProductAsset(NoAdsProductAsset);
  offerButton->buttonTxt = Caption(scene, "RemoveAdsPrice", offerRect, {70, 1725}, {100, 40}, "");
  view->removeAdsObj = offer->sceneObject();

  view->settingBtn = Widget<UI::Button>(scene, "SettingsButton", root, {1010, 1750}, {100, 100});
  view->levelTxt = Caption(scene, "SeasonLabel", root, {540, 1760}, {600, 70}, "SEASON 1");

  auto* strip = Element(scene, "Roadmap", root, {540, kStripY}, {1080, kCellSize});
  for (int i = 0; i < Game::GlobalValues::SeasonLevelCount; ++i) view->miniItems.push_back(Cell(scene, strip, i));

  // The band the balloon roams: the balloon's anchored position stays within half its size either way.
  auto* area = Element(scene, "BalloonArea", root, {540, 1450}, {800, 200});
  view->canvasRect = area;
  auto* balloon = Widget<UI::Button>(scene, "Balloon", area, {540, 1450}, {110, 140});
  balloon->sceneObject()->Get<UI::Image>()->SetSprite("balloon");
  view->balloonBtn = balloon;
  view->balloonObj = balloon->sceneObject();
  view->balloonRect = balloon->sceneObject()->Get<RectTransform>();
  view->balloonGoldAmountTxt = Caption(scene, "BalloonGold", view->balloonRect.get(), {540, 1450}, {110, 60}, "+500");
  return view;
}

Setting::SettingView* BuildSettingsPopup(Platform::Scene& scene, RectTransform* popups) {
  auto* popup = PopupPanel(scene, "SettingsPopup", popups, Context::GameContext::SettingsPanel);
  auto* panel = popup->sceneObject()->Get<RectTransform>();
  // A backdrop over the whole screen keeps taps off the menu while the panel is open.
  auto* backdrop = popup->sceneObject()->AddComponent<UI::Image>();
  backdrop->SetColor({0, 0, 0, 0.6f});

  auto* view = popup->sceneObject()->AddComponent<Setting::SettingView>();
  Caption(scene, "SettingsTitle", panel, {540, 1400}, {600, 90}, "SETTINGS");
  popup->closeButtons.push_back(Widget<UI::Button>(scene, "CloseButton", panel, {920, 1400}, {110, 110}));
  view->soundBtn = Switch(scene, "SoundSwitch", "SoundText", "SOUND", panel, {380, 1120});
  view->vibrateBtn = Switch(scene, "VibrationSwitch", "VibrationText", "VIBRATION", panel, {700, 1120});
  view->privacyBtn = Widget<UI::Button>(scene, "PrivacyButton", panel, {540, 900}, {520, 110});
  Caption(scene, "PrivacyText", panel, {540, 900}, {520, 110}, "PRIVACY POLICY");
  view->restoreBtn = Widget<UI::Button>(scene, "RestoreButton", panel, {540, 750}, {520, 110});
  Caption(scene, "RestoreText", panel, {540, 750}, {520, 110}, "RESTORE PURCHASES");
  view->versionTxt = Caption(scene, "Version", panel, {540, 600}, {400, 60}, "");
  view->activeSpt = "switch_on";
  view->passiveSpt = "switch_off";

  auto* loading = Element(scene, "LanguageLoading", panel, {540, 960}, {1080, 1920});
  loading->sceneObject()->AddComponent<UI::Image>()->SetColor({0, 0, 0, 0.8f});
  loading->sceneObject()->SetActive(false);
  view->loadingPanel = loading->sceneObject();
  return view;
}

Game::Component::RemoveBanner::RemoveBannerView* BuildRemoveBanner(Platform::Scene& scene, RectTransform* canvas) {
  auto* strip = Element(scene, "RemoveBannerStrip", canvas, {540, 60}, {1080, 120});
  strip->sceneObject()->AddComponent<UI::Image>()->SetRaycastTarget(false);
  auto* view = strip->sceneObject()->AddComponent<Game::Component::RemoveBanner::RemoveBannerView>();
  view->obj = strip->sceneObject();
  view->closeBtn = Widget<UI::Button>(scene, "RemoveAdsButton", strip, {900, 60}, {280, 100});
  Caption(scene, "RemoveBannerText", strip, {900, 60}, {280, 100}, "REMOVE ADS");

  view->removeAdsProduct = ProductAsset(NoAdsProductAsset);
  strip->sceneObject()->SetActive(false);
  return view;
}

}  // namespace Vorn::Scenes
