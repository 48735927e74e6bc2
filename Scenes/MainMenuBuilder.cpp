// The main menu is the start screen of every level: it overlays a freshly loaded level and leaves at
// the player's first touch of it (MainMenuVisibility), so it never covers the play or a result screen.
// The levels put their clocks and counters along the top middle of the screen and their hints in the
// middle and lower half, so the menu keeps to the places they leave free in the 450x800 window:
// - the left edge (x 0..57 px, 40..111 px from the top, below the corner a developer build gives its
//   panel's button): the gold badge, a coin over the gold count; the gold counter of the coin flights
//   is this same text, so one number shows the balance;
// - the right edge (x 392..450 px): the settings button (a gear) and below it the remove-ads offer
//   (a struck-through "AD" over its price);
// - a band 178..222 px from the top: the season label and the strip of ten level cells (passed: green
//   with a check, failed: red with a cross, current: yellow with its number, to come: grey with a
//   padlock);
// - the reward balloon roams a band under the strip (226..344 px from the top), above the middle of the
//   screen where most levels take their first touch (a tap on the balloon is not a touch of the level).
// The menu's buttons keep the pointer: a tap on them never reaches the level below.
// The settings popup shares popup level 0 with the result screens: like them it is a panel, and panels
// replace each other on the context stack, so one waits for the other to close (a level that ends while
// the settings are open shows its result once they close). It is a white card on a dark backdrop that
// covers the screen and keeps the pointer, so no tap reaches the level while it is open. The card lies
// just below the season strip (232..500 px from the top), clear of the menu's texts and above the
// lower half, where the levels put their hints and buttons (a level scene's own UI is drawn over the
// game scene's). The no-ads
// strip runs along the bottom edge; its presenter shows it only during play. The strip and the menu's
// remove-ads offer both sell the no-ads product asset (Resources/Products/Active/NoAds.json).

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
#include "Runtime/Game/UI/Menus/MainMenu/MainMenuVisibility.h"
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

constexpr glm::vec4 kBacking{0.10f, 0.11f, 0.16f, 0.80f};  // behind the menu's buttons and badge
constexpr glm::vec4 kGold{1.00f, 0.78f, 0.15f, 1.0f};
constexpr glm::vec4 kPadlock{0.22f, 0.22f, 0.26f, 1.0f};
constexpr glm::vec4 kOnColour{0.30f, 0.76f, 0.36f, 1.0f};
constexpr glm::vec4 kOffColour{0.62f, 0.62f, 0.66f, 1.0f};
constexpr glm::vec4 kButtonColour{0.88f, 0.90f, 0.94f, 1.0f};

// The two edge columns (centres) and the strip's band.
constexpr float kLeftX = 70.0f;
constexpr float kRightX = 1008.0f;
constexpr float kColumnWidth = 124.0f;
constexpr float kStripY = 1440.0f;
// The strip: the season label at its left, then the cells, their size and the distance between centres.
constexpr float kSeasonX = 138.0f;
constexpr float kFirstCellX = 300.0f;
constexpr float kCellSize = 70.0f;
constexpr float kCellSpacing = 79.0f;

RectTransform* RectOf(UI::Graphic* graphic) { return graphic->sceneObject()->Get<RectTransform>(); }

/// A button on a coloured image that keeps the pointer, so its taps never reach the level.
UI::Button* ShellButton(Platform::Scene& scene, const char* name, RectTransform* parent, glm::vec2 at,
                        glm::vec2 size, glm::vec4 colour) {
  auto* button = Widget<UI::Button>(scene, name, parent, at, size);
  auto* image = button->sceneObject()->Get<UI::Image>();
  image->SetColor(colour);
  image->SetKeepsPointer(true);
  return button;
}

/// A padlock drawn in the cell at `at`: a body with a shackle (a ring cut out in the cell's colour).
Platform::SceneObject* Padlock(Platform::Scene& scene, RectTransform* cell, glm::vec2 at) {
  auto* lock = Element(scene, "Lock", cell, at, {kCellSize, kCellSize});
  Patch(scene, "Shackle", lock, at + glm::vec2(0, 10), {28, 30}, kPadlock);
  Patch(scene, "ShackleHole", lock, at + glm::vec2(0, 6), {14, 22}, kPassiveColour);
  Patch(scene, "Body", lock, at - glm::vec2(0, 12), {40, 28}, kPadlock);
  return lock->sceneObject();
}

Game::Component::RoadmapMini::RoadmapMiniItem* Cell(Platform::Scene& scene, RectTransform* strip, int index) {
  const glm::vec2 at{kFirstCellX + static_cast<float>(index) * kCellSpacing, kStripY};
  auto* rect = Element(scene, "Cell", strip, at, {kCellSize, kCellSize});
  auto* cell = rect->sceneObject()->AddComponent<Game::Component::RoadmapMini::RoadmapMiniItem>();
  cell->inImg = rect->sceneObject()->AddComponent<UI::Image>();
  cell->inImg->SetRaycastTarget(false);
  const glm::vec2 size{kCellSize, kCellSize};
  cell->checkObj = TextAt(scene, "Check", rect, at, size, kSmallText, kPaper)->sceneObject();
  cell->checkObj->Get<UI::Text>()->SetText("\u2713");
  cell->crossObj = TextAt(scene, "Cross", rect, at, size, kSmallText, kPaper)->sceneObject();
  cell->crossObj->Get<UI::Text>()->SetText("\u2715");
  cell->lockObj = Padlock(scene, rect, at);
  cell->lvlTxt = TextAt(scene, "Number", rect, at, size, kSmallText);
  cell->lvlTxt->SetText(std::to_string(index + 1));
  cell->lvlTxtObj = cell->lvlTxt->sceneObject();
  cell->failClr = kFailColour;
  cell->successClr = kSuccessColour;
  cell->currentClr = kCurrentColour;
  cell->passiveClr = kPassiveColour;
  return cell;
}

/// A switch of the settings panel at `at`, with its caption above it. On, it is a green track with its
/// knob at the right; off, a grey cover with the knob at the left and "OFF" (its notObj) lies over it.
Setting::SettingButton* Switch(Platform::Scene& scene, const char* name, const char* captionName, const char* caption,
                               RectTransform* parent, glm::vec2 at) {
  const glm::vec2 size{220, 96};
  auto* button = Widget<UI::Button>(scene, name, parent, at, size);
  auto* item = button->sceneObject()->AddComponent<Setting::SettingButton>();
  item->backImg = button->sceneObject()->Get<UI::Image>();
  item->backImg->SetColor(kOnColour);
  auto* rect = button->sceneObject()->Get<RectTransform>();
  Patch(scene, "Knob", rect, at + glm::vec2(60, 0), {80, 80}, kPaper);
  auto* off = Patch(scene, "Off", rect, at, size, kOffColour);
  auto* offRect = RectOf(off);
  Patch(scene, "Knob", offRect, at - glm::vec2(60, 0), {80, 80}, kPaper);
  TextAt(scene, "OffText", offRect, at + glm::vec2(45, 0), {120, 80}, kSmallText)->SetText("OFF");
  item->notObj = off->sceneObject();
  TextAt(scene, captionName, parent, at + glm::vec2(0, 82), {340, 70}, kSmallText)->SetText(caption);
  return item;
}

}  // namespace

Menu::MainMenuView* BuildMainMenu(Platform::Scene& scene, RectTransform* canvas) {
  auto* root = Element(scene, "MainMenu", canvas, {540, 960}, {1080, 1920});
  auto* view = root->sceneObject()->AddComponent<Menu::MainMenuView>();
  view->menuObj = root->sceneObject();

  // The gold badge: a coin over the balance, on the left edge.
  auto* badge = Patch(scene, "GoldBadge", root, {kLeftX, 1740}, {kColumnWidth, 170}, kBacking);
  auto* badgeRect = RectOf(badge);
  view->goldAnim = badge->sceneObject()->AddComponent<Platform::Animator>(
      Controller({Platform::AnimatorState("idle", 1, true), Platform::AnimatorState("change", 0.3f)}));
  Patch(scene, "BadgeCoin", badgeRect, {kLeftX, 1785}, {56, 56}, kGold);
  view->goldBadgeTxt =
      TextAt(scene, "GoldBadgeText", badgeRect, {kLeftX, 1702}, {kColumnWidth, 80}, kSmallText, kPaper);
  view->goldBadgeTxt->SetText("0");

  // The settings button: a gear on the right edge.
  view->settingBtn = ShellButton(scene, "SettingsButton", root, {kRightX, 1850}, {110, 110}, kBacking);
  TextAt(scene, "Gear", RectOf(view->settingBtn->sceneObject()->Get<UI::Image>()), {kRightX, 1850},
         {110, 110}, kLargeText, kPaper)
      ->SetText("\u2699");

  // The remove-ads offer below it: a purchase button of the no-ads product, "AD" struck through over
  // its price.
  auto* offer = ShellButton(scene, "RemoveAdsOffer", root, {kRightX, 1690}, {kColumnWidth, 180}, kPaper);
  auto* offerRect = offer->sceneObject()->Get<RectTransform>();
  TextAt(scene, "NoAdsMark", offerRect, {kRightX, 1725}, {kColumnWidth, 90}, kBodyText)->SetText("AD");
  Patch(scene, "Strike", offerRect, {kRightX, 1725}, {96, 10}, kFailColour);
  auto* offerButton = offer->sceneObject()->AddComponent<SDK::IAP::IAPButton>();
  offerButton->product = ProductAsset(NoAdsProductAsset);
  offerButton->buttonTxt = TextAt(scene, "RemoveAdsPrice", offerRect, {kRightX, 1640}, {kColumnWidth, 70}, kSmallText);
  view->removeAdsObj = offer->sceneObject();

  // The season label and the strip of cells, in the band under the levels' clocks.
  view->levelTxt = TextAt(scene, "SeasonLabel", root, {kSeasonX, kStripY}, {236, 90}, kSmallText);
  view->levelTxt->SetText("SEASON 1");
  auto* strip = Element(scene, "Roadmap", root, {540, kStripY}, {1080, kCellSize});
  for (int i = 0; i < Game::GlobalValues::SeasonLevelCount; ++i) view->miniItems.push_back(Cell(scene, strip, i));

  // The band the balloon roams: the balloon's anchored position stays within half the band's size either
  // way, so the balloon keeps inside 226..344 px from the top, under the strip and above the middle of
  // the screen, where most levels take their first touch.
  auto* area = Element(scene, "BalloonArea", root, {540, 1236}, {850, 133});
  view->canvasRect = area;
  auto* balloon = ShellButton(scene, "Balloon", area, {540, 1236}, {140, 150}, kGold);
  view->balloonBtn = balloon;
  view->balloonObj = balloon->sceneObject();
  view->balloonRect = balloon->sceneObject()->Get<RectTransform>();
  view->balloonGoldAmountTxt =
      TextAt(scene, "BalloonGold", view->balloonRect.get(), {540, 1236}, {140, 80}, kSmallText);
  view->balloonGoldAmountTxt->SetText("+500");

  // Shown over each new level until the player's first touch of it.
  scene.CreateSceneObject("MainMenuVisibility")->AddComponent<Menu::MainMenuVisibility>()->menu = root->sceneObject();
  return view;
}

Setting::SettingView* BuildSettingsPopup(Platform::Scene& scene, RectTransform* popups) {
  auto* popup = PopupPanel(scene, "SettingsPopup", popups, Context::GameContext::SettingsPanel);
  auto* screen = popup->sceneObject()->Get<RectTransform>();
  // A backdrop over the whole screen keeps every tap off the menu and the level while the panel is open.
  auto* backdrop = popup->sceneObject()->AddComponent<UI::Image>();
  backdrop->SetColor({0, 0, 0, 0.6f});
  backdrop->SetKeepsPointer(true);
  auto* panel = RectOf(Patch(scene, "Card", screen, {540, 1042}, {900, 650}, kPaper));

  auto* view = popup->sceneObject()->AddComponent<Setting::SettingView>();
  TextAt(scene, "SettingsTitle", panel, {500, 1300}, {640, 90}, kLargeText)->SetText("SETTINGS");
  auto* close = Widget<UI::Button>(scene, "CloseButton", panel, {905, 1300}, {100, 100});
  close->sceneObject()->Get<UI::Image>()->SetColor(kButtonColour);
  TextAt(scene, "Cross", RectOf(close->sceneObject()->Get<UI::Image>()), {905, 1300}, {100, 100}, kLargeText)
      ->SetText("\u2715");
  popup->closeButtons.push_back(close);
  view->soundBtn = Switch(scene, "SoundSwitch", "SoundText", "SOUND", panel, {340, 1128});
  view->vibrateBtn = Switch(scene, "VibrationSwitch", "VibrationText", "VIBRATION", panel, {740, 1128});
  view->privacyBtn = Widget<UI::Button>(scene, "PrivacyButton", panel, {540, 1003}, {720, 106});
  view->privacyBtn->sceneObject()->Get<UI::Image>()->SetColor(kButtonColour);
  TextAt(scene, "PrivacyText", panel, {540, 1003}, {680, 106}, kSmallText)->SetText("PRIVACY POLICY");
  view->restoreBtn = Widget<UI::Button>(scene, "RestoreButton", panel, {540, 878}, {720, 106});
  view->restoreBtn->sceneObject()->Get<UI::Image>()->SetColor(kButtonColour);
  TextAt(scene, "RestoreText", panel, {540, 878}, {680, 106}, kSmallText)->SetText("RESTORE PURCHASES");
  view->versionTxt = TextAt(scene, "Version", panel, {540, 773}, {400, 60}, kSmallText);
  view->activeSpt = "switch_on";
  view->passiveSpt = "switch_off";

  auto* loading = Element(scene, "LanguageLoading", screen, {540, 960}, {1080, 1920});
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
  view->closeBtn = ShellButton(scene, "RemoveAdsButton", strip, {860, 60}, {360, 100}, kCurrentColour);
  TextAt(scene, "RemoveBannerText", strip, {860, 60}, {340, 100}, kSmallText)->SetText("REMOVE ADS");

  view->removeAdsProduct = ProductAsset(NoAdsProductAsset);
  strip->sceneObject()->SetActive(false);
  return view;
}

}  // namespace Vorn::Scenes
