// The purchase popup scenes. Each holds its purchase buttons (products of Resources/Products/Active)
// and, for the gold and energy popups, the video button with its text, object and icons. The gold
// popup offers the three gold packs, its lite twin the smallest; the energy popups offer no product
// (the game sells no energy) and only the video button; the ticket popup offers the starter pack.
// Every popup has a close button (a cross). The popup covers the screen with a dark backdrop that keeps
// the pointer, so no tap reaches the level under it; its texts read 17 px or more in the 450x800 window.

#include "Scenes/PurchasePopupScenes.h"

#include <memory>
#include <string>
#include <vector>

#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Runtime/Game/Component/IAPPopup/IAPPopups.h"
#include "Runtime/Game/Scene/PopupSceneBuilder.h"
#include "Runtime/SDK/IAP/IAPButton.h"
#include "Scenes/ProductAssets.h"
#include "Scenes/SceneElements.h"

namespace Vorn::Scenes {
namespace {

using Context::GameContext;
using Platform::UI::RectTransform;
namespace UI = Platform::UI;
namespace IAPPopup = Game::Component::IAPPopup;

struct PopupEntry {
  GameContext type;
  const char* scene;
};

const PopupEntry kGold{GameContext::IAPGoldPopup, "IAPGoldPopup"};
const PopupEntry kGoldLite{GameContext::IAPGoldLitePopup, "IAPGoldLitePopup"};
const PopupEntry kEnergy{GameContext::IAPEnergyPopup, "IAPEnergyPopup"};
const PopupEntry kEnergyLite{GameContext::IAPEnergyLitePopup, "IAPEnergyLitePopup"};
const PopupEntry kTicket{GameContext::IAPTicketPopup, "IAPTicketPopup"};

constexpr int kFontSize = 42;  // canvas units: 17.5 px in the 450x800 window

UI::Text* Label(Platform::Scene& scene, const char* name, RectTransform* parent, glm::vec2 at, glm::vec2 size) {
  auto* text = Element(scene, name, parent, at, size)->sceneObject()->AddComponent<UI::Text>();
  text->SetFontSize(kFontSize);
  text->SetRaycastTarget(false);
  return text;
}

UI::Button* ButtonAt(Platform::Scene& scene, const char* name, RectTransform* parent, glm::vec2 at, glm::vec2 size) {
  auto* rect = Element(scene, name, parent, at, size);
  rect->sceneObject()->AddComponent<UI::Image>();
  return rect->sceneObject()->AddComponent<UI::Button>();
}

// A purchase button of the product asset `asset`, with its price text and one gold amount slot.
void ProductButton(Platform::Scene& scene, RectTransform* parent, const std::string& asset, glm::vec2 at) {
  auto* button = ButtonAt(scene, "ProductButton", parent, at, {700, 200});
  auto* rect = button->sceneObject()->Get<RectTransform>();
  auto* item = button->sceneObject()->AddComponent<SDK::IAP::IAPButton>();
  item->buttonTxt = Label(scene, "Price", rect, at - glm::vec2(0, 50), {600, 80});
  item->rewardPlaces.push_back({SDK::IAP::IAPProductType::Gold, Label(scene, "GoldAmount", rect, at + glm::vec2(0, 50), {600, 80})});
  item->product = ProductAsset(asset);
}

// The root with the popup, its scope, a panel and a close button; returns the panel.
RectTransform* Root(Platform::Scene& scene, const PopupEntry& entry, Game::Scene::PopupSceneRoot& made) {
  made = Game::Scene::PopupSceneBuilder::CreateRoot(scene, entry.scene, entry.type, 1);
  auto* root = made.root->AddComponent<RectTransform>();
  root->SetAnchors({0, 0}, {1, 1});
  root->SetDrawOrder(kOverLevels);
  auto* backdrop = made.root->AddComponent<UI::Image>();
  backdrop->SetColor({0, 0, 0, 0.6f});
  backdrop->SetKeepsPointer(true);
  auto* panel = Element(scene, "Panel", root, {540, 960}, {1000, 1500});
  panel->sceneObject()->AddComponent<UI::Image>();
  auto* close = ButtonAt(scene, "CloseButton", panel, {940, 1620}, {120, 120});
  close->sceneObject()->Get<UI::Image>()->SetColor({0.88f, 0.90f, 0.94f, 1.0f});
  Label(scene, "Cross", close->sceneObject()->Get<RectTransform>(), {940, 1620}, {120, 120})->SetText("\u2715");
  made.popup->closeButtons.push_back(close);
  return panel;
}

template <class View>
View* VideoView(Platform::Scene& scene, RectTransform* panel, Game::Scene::PopupSceneRoot& made, bool withCount) {
  auto* view = made.root->AddComponent<View>();
  view->videoBtn = ButtonAt(scene, "VideoButton", panel, {540, 500}, {600, 180});
  auto* videoRect = view->videoBtn->sceneObject()->template Get<RectTransform>();
  view->vidTxt = Label(scene, "VideoText", videoRect, {540, 500}, {400, 80});
  auto* videoObject = Element(scene, "VideoReady", videoRect, {760, 500}, {100, 100});
  view->vidObj = videoObject->sceneObject();
  for (float x : {320.0f, 760.0f}) {
    auto* icon = Element(scene, "TicketIcon", panel, {x, 1500}, {96, 96});
    view->vidImgs.push_back(icon->sceneObject()->AddComponent<UI::Image>());
  }
  view->countTxt = withCount ? Label(scene, "CountText", videoRect, {540, 430}, {400, 60}) : nullptr;
  made.lifetimeScope->registerModules.push_back(view);
  return view;
}

void BuildGold(Platform::Scene& scene, const PopupEntry& entry, const std::vector<std::string>& assets) {
  Game::Scene::PopupSceneRoot made;
  auto* panel = Root(scene, entry, made);
  float y = 1350;
  for (const auto& asset : assets) {
    ProductButton(scene, panel, asset, {540, y});
    y -= 240;
  }
  if (entry.type == GameContext::IAPGoldPopup) {
    VideoView<IAPPopup::IAPGoldPopupView>(scene, panel, made, true);
  } else {
    VideoView<IAPPopup::IAPGoldLitePopupView>(scene, panel, made, true);
  }
}

void BuildEnergy(Platform::Scene& scene, const PopupEntry& entry) {
  Game::Scene::PopupSceneRoot made;
  auto* panel = Root(scene, entry, made);
  if (entry.type == GameContext::IAPEnergyPopup) {
    VideoView<IAPPopup::IAPEnergyPopupView>(scene, panel, made, true);
  } else {
    VideoView<IAPPopup::IAPEnergyLitePopupView>(scene, panel, made, true);
  }
}

void BuildTicket(Platform::Scene& scene) {
  Game::Scene::PopupSceneRoot made;
  auto* panel = Root(scene, kTicket, made);
  ProductButton(scene, panel, "StarterPack", {540, 1100});
  made.lifetimeScope->registerModules.push_back(made.root->AddComponent<IAPPopup::IAPTicketPopupView>());
}

}  // namespace

std::vector<Game::Component::Popup::PopupScene> PurchasePopupScenes() {
  std::vector<Game::Component::Popup::PopupScene> scenes;
  for (const PopupEntry& entry : {kGold, kGoldLite, kEnergy, kEnergyLite, kTicket}) {
    scenes.push_back({entry.type, entry.scene});
  }
  return scenes;
}

void RegisterPurchasePopupScenes() {
  Platform::SceneLoader::Register(kGold.scene, [](Platform::Scene& s) {
    BuildGold(s, kGold, {"GoldSmall", "GoldMedium", "GoldLarge"});
  });
  Platform::SceneLoader::Register(kGoldLite.scene, [](Platform::Scene& s) { BuildGold(s, kGoldLite, {"GoldSmall"}); });
  Platform::SceneLoader::Register(kEnergy.scene, [](Platform::Scene& s) { BuildEnergy(s, kEnergy); });
  Platform::SceneLoader::Register(kEnergyLite.scene, [](Platform::Scene& s) { BuildEnergy(s, kEnergyLite); });
  Platform::SceneLoader::Register(kTicket.scene, [](Platform::Scene& s) { BuildTicket(s); });
}

}  // namespace Vorn::Scenes
