// "GameScene": the level framework with its transition, the shell's screens (gold counter and coin
// flights, the main menu, the closed league page, the no-ads strip, success, fail and settings popups, toasts,
// the no-internet panel, the focuser) and, last, the game container that registers them and starts the
// level loop.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "Platform/Animation/Animator.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Runtime/Game/Component/Fail/FailView.h"
#include "Runtime/Game/Component/Focuser/FocuserView.h"
#include "Runtime/Game/Component/IGNotification/IGNotiItem.h"
#include "Runtime/Game/Component/IGNotification/IGNotiView.h"
#include "Runtime/Game/Component/Internet/InternetCheckerView.h"
#include "Runtime/Game/Component/Popup/Popup.h"
#include "Runtime/Game/Component/Popup/PopupView.h"
#include "Runtime/Game/Component/Success/SuccessView.h"
#include "Runtime/Game/GameInstaller.h"
#include "Runtime/Game/Level/LevelInstaller.h"
#include "Runtime/Game/Level/LevelView.h"
#include "Runtime/Game/Resource/ResourceView.h"
#include "Runtime/Game/ResourceSender/EffectItem.h"
#include "Runtime/Game/ResourceSender/EffectPooling.h"
#include "Runtime/Game/ResourceSender/ResourcePooling.h"
#include "Runtime/Game/ResourceSender/ResourceSenderView.h"
#include "Runtime/Game/Localization/TextIds.h"
#include "Runtime/Game/UIInstaller.h"
#include "Runtime/SDK/IAP/IAPView.h"
#include "Scenes/LeaguePage.h"
#include "Scenes/LevelList.h"
#include "Scenes/GameSceneTexts.h"
#include "Scenes/MainMenuBuilder.h"
#include "Scenes/PurchasePopupScenes.h"
#include "Scenes/SceneElements.h"
#include "Scenes/SceneNames.h"
#ifdef VORN_DEV_PANEL
#include "DevPanel/Scene/CheatPanelScene.h"
#endif

namespace Vorn::Scenes {
namespace {

using Platform::UI::RectTransform;
namespace UI = Platform::UI;
namespace Component = Vorn::Game::Component;
using Vorn::Context::GameContext;

constexpr glm::vec4 kCoinColour{1.00f, 0.78f, 0.15f, 1.0f};
constexpr glm::vec4 kBackdrop{0.07f, 0.09f, 0.15f, 0.94f};  // behind the result screens
constexpr glm::vec4 kGoButton{0.30f, 0.76f, 0.36f, 1.0f};   // multiply and replay
constexpr glm::vec4 kPlainButton{0.88f, 0.90f, 0.94f, 1.0f};

RectTransform* RectOf(const Platform::Component* widget) { return widget->sceneObject()->Get<RectTransform>(); }

/// A coin icon for the flights: a small gold image under `parent` that takes no taps.
RectTransform* CoinIcon(Platform::Transform* parent) {
  auto* parentRect = parent ? parent->sceneObject()->Get<RectTransform>() : nullptr;
  auto* rect = UI::CreateElement(*parent->sceneObject()->scene(), "Coin", parentRect);
  rect->SetSizeDelta({64, 64});
  auto* image = rect->sceneObject()->AddComponent<UI::Image>();
  image->SetColor(kCoinColour);
  image->SetRaycastTarget(false);
  return rect;
}

/// The burst where a flight starts: a coin flash that hides itself when its animation ends, 0.4 s
/// after it shows (its looping state's end event calls EffectItem::OnComplete), so no burst is left
/// standing on the screen.
RectTransform* CoinBurst(Platform::Transform* parent) {
  RectTransform* rect = CoinIcon(parent);
  rect->SetSizeDelta({96, 96});
  rect->sceneObject()->Get<UI::Image>()->SetColor({1.0f, 0.93f, 0.55f, 0.8f});
  auto* item = rect->sceneObject()->AddComponent<Game::ResourceSender::EffectItem>();
  Platform::AnimatorState burst("burst", 0.4f, true);
  burst.events.emplace_back(0.99f, "OnComplete");
  auto* animator = rect->sceneObject()->AddComponent<Platform::Animator>(Controller({burst}));
  const Platform::Ref<Game::ResourceSender::EffectItem> effect(item);
  animator->SetEventListener([effect](const Platform::AnimationEvent&) {
    if (effect) effect->OnComplete();
  });
  return rect;
}

/// A dark backdrop over the whole of a result popup that keeps the pointer, so no tap reaches the
/// level (or the menu) under it.
void Backdrop(Game::Component::Popup::Popup* popup) {
  auto* backdrop = popup->sceneObject()->AddComponent<UI::Image>();
  backdrop->SetColor(kBackdrop);
  backdrop->SetKeepsPointer(true);
}

UI::Button* ColouredButton(Platform::Scene& scene, const char* name, RectTransform* parent, glm::vec2 at,
                           glm::vec2 size, glm::vec4 colour) {
  auto* button = Widget<UI::Button>(scene, name, parent, at, size);
  button->sceneObject()->Get<UI::Image>()->SetColor(colour);
  return button;
}

Game::Level::LevelView* BuildLevels(Platform::Scene& scene, RectTransform* canvas) {
  auto* transition = Element(scene, "Transition", canvas, {540, 960}, {1080, 1920});
  transition->SetDrawOrder(kOverLevels);  // the level loads behind it
  auto* animator = transition->sceneObject()->AddComponent<Platform::Animator>(Controller(
      {Platform::AnimatorState("idle", 1, true), Platform::AnimatorState("show", 0.5f),
       Platform::AnimatorState("hide", 0.5f)}));
  transition->sceneObject()->SetActive(false);

  auto* view = scene.CreateSceneObject("Levels")->AddComponent<Game::Level::LevelView>();
  view->transitionObj = transition->sceneObject();
  view->transitionAnim = animator;
  view->levelDatas = LoadLevelList();
  return view;
}

// The gold counter is the main menu's gold badge text: one number on screen shows the balance, and the
// coins fly to it.
Game::Resource::ResourceView* BuildGoldCounter(Platform::Scene& scene, UI::Text* text) {
  auto* view = scene.CreateSceneObject("Resources")->AddComponent<Game::Resource::ResourceView>();
  Game::Resource::ResourceSource gold;
  gold.resourceType = Game::Resource::ResourceType::Gold;
  gold.txts.push_back(text);
  view->resources.push_back(gold);
  return view;
}

Game::ResourceSender::ResourceSenderView* BuildCoinFlights(Platform::Scene& scene, RectTransform* canvas,
                                                          Platform::Transform* counter) {
  auto* layer = Element(scene, "CoinFlights", canvas, {540, 960}, {1080, 1920});
  auto* pooling = layer->sceneObject()->AddComponent<Game::ResourceSender::ResourcePooling>();
  pooling->parentTra = layer->transform();
  pooling->pools.push_back({Game::Resource::ResourceType::Gold, counter, CoinIcon, 10});
  auto* effects = layer->sceneObject()->AddComponent<Game::ResourceSender::EffectPooling>();
  effects->parentTra = layer->transform();
  effects->pools.push_back({"effect", CoinBurst, 5});

  auto* view = layer->sceneObject()->AddComponent<Game::ResourceSender::ResourceSenderView>();
  view->resourcePooling = pooling;
  view->effectPooling = effects;
  view->sendSize = 10;
  return view;
}

// The captions of the main menu, the settings popup and the no-ads strip take their texts from the
// language table, found by the names their builders give them.
void BindMenuCaptions(Game::Localization::LocalizatorView& texts, RectTransform* canvas) {
  namespace Ids = Game::Localization::TextIds;
  const std::pair<const char*, int> captions[] = {
      {"SettingsTitle", Ids::Settings},          {"SoundText", Ids::Sound},     {"VibrationText", Ids::Vibration},
      {"PrivacyText", Ids::PrivacyPolicy},       {"RestoreText", Ids::RestorePurchases},
      {"RemoveAdsText", Ids::RemoveAds},         {"RemoveBannerText", Ids::RemoveAds}};
  std::function<UI::Text*(Platform::Transform*, const std::string&)> find = [&](Platform::Transform* at,
                                                                                  const std::string& name) -> UI::Text* {
    if (at->sceneObject()->name() == name) {
      if (auto* text = at->sceneObject()->Get<UI::Text>()) return text;
    }
    for (Platform::Transform* child : at->Children()) {
      if (auto* text = find(child, name)) return text;
    }
    return nullptr;
  };
  for (const auto& [name, id] : captions) {
    if (UI::Text* text = find(canvas->transform(), name)) AddLocalizedText(texts, name, text, id);
  }
}

}  // namespace

void BuildGameScene(Platform::Scene& scene) {
  auto* canvas = UI::CreateElement(scene, "Canvas");
  canvas->SetAnchors({0, 0}, {1, 1});

  auto* levelView = BuildLevels(scene, canvas);

  // The main menu and the no-ads strip lie under the popups (see MainMenuBuilder.cpp); the coins fly
  // over the menu into its gold badge.
  auto* menu = BuildMainMenu(scene, canvas);
  auto* removeBanner = BuildRemoveBanner(scene, canvas);
  auto* resourceView = BuildGoldCounter(scene, menu->goldBadgeTxt.get());
  auto* senderView = BuildCoinFlights(scene, canvas, menu->goldBadgeTxt->transform());

  // The result popups live under the popup view, which announces them to the popup presenter.
  auto* popups = Element(scene, "Popups", canvas, {540, 960}, {1080, 1920});
  popups->SetDrawOrder(kOverLevels);
  auto* popupView = popups->sceneObject()->AddComponent<Component::Popup::PopupView>();
  popupView->popups = PurchasePopupScenes();
  auto* successPopup = PopupPanel(scene, "SuccessPopup", popups, GameContext::Success);
  Backdrop(successPopup);
  auto* successRect = successPopup->sceneObject()->Get<RectTransform>();
  auto* failPopup = PopupPanel(scene, "FailPopup", popups, GameContext::Fail);
  Backdrop(failPopup);
  auto* failRect = failPopup->sceneObject()->Get<RectTransform>();
  auto* settings = BuildSettingsPopup(scene, popups);

  // The win screen, top to bottom: its title, the survivors' caption and count, the reward's caption and
  // amount (GameSceneTexts.cpp), the multiply button with the tripled amount under its caption, and next.
  // The fail screen: its title, replay, then next.
  auto* views = scene.CreateSceneObject("ResultScreens");
  auto* success = views->AddComponent<Component::Success::SuccessView>();
  success->numOfSurvivorsTxt = TextAt(scene, "Survivors", successRect, {540, 1300}, {600, 140}, 96, kPaper);
  success->nextGoldTxt = TextAt(scene, "GoldReward", successRect, {540, 1030}, {600, 110}, kHeadlineText, kCoinColour);
  success->multiplyBtn = ColouredButton(scene, "MultiplyButton", successRect, {540, 780}, {640, 220}, kGoButton);
  success->goldMulTxt = TextAt(scene, "GoldMultiplied", RectOf(success->multiplyBtn.get()), {540, 725}, {600, 90},
                               kBodyText, kPaper);
  success->nextBtn = ColouredButton(scene, "NextButton", successRect, {540, 470}, {560, 140}, kPlainButton);
  success->surviveRange = 20;
  success->decrementalDuration = 0.02f;

  auto* fail = views->AddComponent<Component::Fail::FailView>();
  fail->replayBtn = ColouredButton(scene, "ReplayButton", failRect, {540, 1000}, {600, 200}, kGoButton);
  fail->nextBtn = ColouredButton(scene, "NextButton", failRect, {540, 650}, {560, 140}, kPlainButton);

  // Three toast slots low on the screen, above the no-ads strip and below the result screens' buttons:
  // a dark band with a light text, shown only while a toast plays.
  auto* toasts = Element(scene, "Toasts", canvas, {540, 390}, {1000, 300});
  toasts->SetDrawOrder(kOverLevels);
  auto* toastView = toasts->sceneObject()->AddComponent<Component::IGNotification::IGNotiView>();
  for (int i = 0; i < 3; ++i) {
    auto* slot = Element(scene, "Toast", toasts, {540.0f, 480.0f - 100.0f * static_cast<float>(i)}, {1000, 90});
    auto* item = slot->sceneObject()->AddComponent<Component::IGNotification::IGNotiItem>();
    auto* band = slot->sceneObject()->AddComponent<UI::Image>();
    band->SetColor({0.08f, 0.08f, 0.10f, 0.85f});
    band->SetRaycastTarget(false);
    item->message = slot->sceneObject()->AddComponent<UI::Text>();
    item->message->SetFontSize(kSmallText);
    item->message->SetColor(kPaper);
    item->message->SetRaycastTarget(false);
    item->animator = slot->sceneObject()->AddComponent<Platform::Animator>(
        Controller({Platform::AnimatorState("idle", 1, true), Platform::AnimatorState("play", 1.5f)}));
    slot->sceneObject()->SetActive(false);
    toastView->notifications.push_back(item);
  }

  // The league page runs from the start (its rival list and league file are kept) but stays closed at
  // scale 0: nothing in the game opens it, so it never covers a level.
  BuildLeaguePage(scene, canvas)->transform()->SetLocalScale(glm::vec3(0.0f));

  auto* internet = scene.CreateSceneObject("InternetChecker")->AddComponent<Component::Internet::InternetCheckerView>();
  auto* noInternet = Element(scene, "NoInternetPanel", canvas, {540, 960}, {1080, 1920});
  noInternet->SetDrawOrder(kOverLevels);
  auto* offline = noInternet->sceneObject()->AddComponent<UI::Image>();  // covers the game while offline
  offline->SetColor(kBackdrop);
  offline->SetKeepsPointer(true);
  noInternet->sceneObject()->SetActive(false);
  internet->noInternetPanel = noInternet->sceneObject();

  auto* focusPanel = Element(scene, "FocusPanel", canvas, {540, 960}, {1080, 1920});
  focusPanel->SetDrawOrder(kOverLevels);
  auto* focuser = focusPanel->sceneObject()->AddComponent<Component::Focuser::FocuserView>();
  focuser->panel = focusPanel->sceneObject();
  focuser->okBtn = ColouredButton(scene, "OkButton", focusPanel, {540, 300}, {300, 120}, kPlainButton);
  focuser->okBtn->sceneObject()->Get<UI::Image>()->SetKeepsPointer(true);
  focuser->hereParentTra = Element(scene, "FocusCopies", focusPanel, {540, 960}, {1080, 1920})->transform();
  focusPanel->sceneObject()->SetActive(false);

  auto* purchases = scene.CreateSceneObject("Purchases")->AddComponent<SDK::IAP::IAPView>();

  auto* texts = BuildGameSceneTexts(scene, {successRect, success->multiplyBtn.get(), success->nextBtn.get(), failRect,
                                            fail->replayBtn.get(), fail->nextBtn.get(), noInternet,
                                            focuser->okBtn.get()});

#ifdef VORN_DEV_PANEL
  // Developer builds only: the panel registers its presenter, which starts with the container.
  auto* cheatPanel = BuildCheatPanel(scene, canvas);
#endif

  BindMenuCaptions(*texts, canvas);

  // Created last, so every view above exists when the container registers them.
  auto* root = scene.CreateSceneObject("GameInstaller");
  auto* levelInstaller = root->AddComponent<Game::Level::LevelInstaller>();
  levelInstaller->registerModules = {levelView};
  auto* uiInstaller = root->AddComponent<Game::UIInstaller>();
  uiInstaller->registerModules = {popupView, senderView, resourceView, menu, settings,  removeBanner,
                                  toastView, internet,   focuser,      success, fail, purchases};
#ifdef VORN_DEV_PANEL
  uiInstaller->registerModules.push_back(cheatPanel);
#endif
  auto* installer = root->AddComponent<Game::GameInstaller>();
  installer->levelInstaller = levelInstaller;
  installer->uiInstaller = uiInstaller;
  uiInstaller->registerModules.push_back(texts);  // the localized texts and their presenter
}

}  // namespace Vorn::Scenes
