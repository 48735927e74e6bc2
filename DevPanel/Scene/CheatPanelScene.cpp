#include "DevPanel/Scene/CheatPanelScene.h"

#include <string>
#include <vector>

#include "DevPanel/Component/Cheat/CheatView.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Ref.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Scenes/SceneElements.h"

namespace Vorn::Scenes {
namespace {

namespace UI = Platform::UI;
namespace Cheat = Vorn::Game::Tool::Cheat;
using UI::RectTransform;

// The language list in the order of the game's language indexes: position i is language i.
// Light texts on a dark panel; every text at least 40 pixels of the 1920-pixel screen, so that it reads
// in a small window. The controls are white boxes that draw their own state on top.
constexpr glm::vec4 kPanelColour{0.10f, 0.10f, 0.14f, 0.92f};
constexpr glm::vec4 kHeaderColour{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kLabelColour{0.10f, 0.10f, 0.12f, 1.0f};
constexpr int kTextSize = 44;

const std::vector<std::string> kLanguageNames = {
    "English",   "Turkish",   "French",    "Spanish",    "Portuguese", "Korean",   "Japanese",
    "Russian",   "German",    "Italian",   "Polish",     "Dutch",      "Hungarian", "Czech",
    "Arabic",    "Romanian",  "Vietnamese", "Swedish",   "Indonesian", "Ukrainian", "Thai",
    "Indian",    "Kazakh",    "Filipino",  "Malaysian",  "Uzbek",      "Hebrew",   "Azerice"};

UI::Text* Header(Platform::Scene& scene, RectTransform* row, float y, const char* text) {
  auto* header = Element(scene, "Header", row, {260, y}, {320, 80})->sceneObject()->AddComponent<UI::Text>();
  header->SetText(text);
  header->SetFontSize(kTextSize);
  header->SetColor(kHeaderColour);
  return header;
}

/// A caption on a button that lets taps through to it.
void Label(Platform::Scene& scene, RectTransform* button, const char* text) {
  auto* label = Element(scene, "Label", button, button->ScreenPosition(), button->sizeDelta())
                    ->sceneObject()
                    ->AddComponent<UI::Text>();
  label->SetText(text);
  label->SetFontSize(kTextSize);
  label->SetColor(kLabelColour);
  label->SetRaycastTarget(false);
}

// One row of the panel: a header on the left, the control on the right.
RectTransform* Row(Platform::Scene& scene, const char* name, RectTransform* panel, float y) {
  return Element(scene, name, panel, {540, y}, {900, 100});
}

}  // namespace

Game::Component::Cheat::CheatView* BuildCheatPanel(Platform::Scene& scene, RectTransform* canvas) {
  auto* panel = Element(scene, "CheatPanel", canvas, {540, 1300}, {960, 640});
  panel->SetDrawOrder(kOverLevels);
  panel->sceneObject()->AddComponent<UI::Image>()->SetColor(kPanelColour);
  auto* view = panel->sceneObject()->AddComponent<Game::Component::Cheat::CheatView>();

  auto* buttonRow = Row(scene, "ShowSuccessRow", panel, 1520);
  auto* button = buttonRow->sceneObject()->AddComponent<Cheat::CheatButton>();
  button->header = Header(scene, buttonRow, 1520, "Test");
  button->myBtn = Widget<UI::Button>(scene, "ShowSuccessButton", buttonRow, {760, 1520}, {400, 90});
  Label(scene, button->myBtn->sceneObject()->Get<RectTransform>(), "Log success");
  view->showSuccessBtn = button;

  auto* languageRow = Row(scene, "LanguageRow", panel, 1380);
  auto* language = languageRow->sceneObject()->AddComponent<Cheat::CheatDropdown>();
  language->header = Header(scene, languageRow, 1380, "");
  auto* list = Widget<UI::Dropdown>(scene, "LanguageDropdown", languageRow, {760, 1380}, {400, 90});
  list->AddOptions(kLanguageNames);
  language->dropDown = list;
  view->languageDrp = language;

  auto* levelRow = Row(scene, "LevelRow", panel, 1240);
  auto* level = levelRow->sceneObject()->AddComponent<Cheat::CheatInputfield>();
  level->header = Header(scene, levelRow, 1240, "Level");
  level->field = Widget<UI::InputField>(scene, "LevelField", levelRow, {760, 1240}, {400, 90});
  view->levelInputFld = level;

  auto* adRow = Row(scene, "AdRow", panel, 1100);
  auto* ads = adRow->sceneObject()->AddComponent<Cheat::CheatToogle>();
  ads->header = Header(scene, adRow, 1100, "Ads");
  ads->toogle = Widget<UI::Toggle>(scene, "AdToggle", adRow, {760, 1100}, {90, 90});
  view->adToggle = ads;

  panel->sceneObject()->SetActive(false);

  // The corner button is the only way to the panel; it stays small so that it covers no play area.
  auto* opener = Widget<UI::Button>(scene, "CheatPanelButton", canvas, {50, 1880}, {100, 80});
  Label(scene, opener->sceneObject()->Get<RectTransform>(), "DEV");
  Platform::Ref<Platform::SceneObject> shown(panel->sceneObject());
  opener->onClick().AddListener([shown] {
    if (auto* object = shown.get()) object->SetActive(!object->activeSelf());
  });
  return view;
}

}  // namespace Vorn::Scenes
