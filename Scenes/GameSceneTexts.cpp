#include "Scenes/GameSceneTexts.h"

#include "Runtime/Game/Localization/TextIds.h"

namespace Vorn::Scenes {
namespace {

namespace UI = Platform::UI;
namespace Ids = Game::Localization::TextIds;
using Game::Localization::LocalizatorView;

/// A text element under `parent`: at a screen point when given, else filling the parent (a caption).
UI::Text* AddText(Platform::Scene& scene, const char* name, UI::RectTransform* parent, int fontSize,
                  const glm::vec2* at = nullptr) {
  auto* rect = UI::CreateElement(scene, name, parent);
  if (at) {
    rect->SetSizeDelta({900, 120});
    rect->SetScreenPosition(*at);
  } else {
    rect->SetAnchors({0, 0}, {1, 1});
  }
  auto* text = rect->sceneObject()->AddComponent<UI::Text>();
  text->SetFontSize(fontSize);
  text->SetRaycastTarget(false);  // taps reach the button under a caption
  return text;
}

UI::RectTransform* RectOf(UI::Button* button) { return button->sceneObject()->Get<UI::RectTransform>(); }

void Add(LocalizatorView* view, const char* name, UI::Text* text, int id) { AddLocalizedText(*view, name, text, id); }

}  // namespace

void AddLocalizedText(LocalizatorView& view, const char* name, UI::Text* text, int id) {
  view.uiTextEntries.push_back({name, text, id});
}

LocalizatorView* BuildGameSceneTexts(Platform::Scene& scene, const GameSceneTextPlaces& places) {
  auto* view = scene.CreateSceneObject("LocalizedTexts")->AddComponent<LocalizatorView>();

  const glm::vec2 title{540, 1600};
  const glm::vec2 survivorsCaption{540, 1500};
  const glm::vec2 rewardCaption{540, 800};
  const glm::vec2 message{540, 900};

  Add(view, "SuccessTitle", AddText(scene, "Title", places.successPopup, 90, &title), Ids::LevelCompleted);
  Add(view, "SurvivorsCaption", AddText(scene, "SurvivorsCaption", places.successPopup, 50, &survivorsCaption),
      Ids::Survivors);
  Add(view, "RewardCaption", AddText(scene, "RewardCaption", places.successPopup, 50, &rewardCaption), Ids::Reward);
  Add(view, "MultiplyCaption", AddText(scene, "Caption", RectOf(places.multiplyButton), 56), Ids::ClaimMultiplied);
  Add(view, "SuccessNextCaption", AddText(scene, "Caption", RectOf(places.successNextButton), 44), Ids::NoThanks);

  Add(view, "FailTitle", AddText(scene, "Title", places.failPopup, 90, &title), Ids::LevelFailed);
  Add(view, "ReplayCaption", AddText(scene, "Caption", RectOf(places.replayButton), 56), Ids::Replay);
  Add(view, "FailNextCaption", AddText(scene, "Caption", RectOf(places.failNextButton), 44), Ids::Continue);

  Add(view, "NoInternetTitle", AddText(scene, "Title", places.noInternetPanel, 70, &title), Ids::NoInternet);
  Add(view, "NoInternetMessage", AddText(scene, "Message", places.noInternetPanel, 44, &message),
      Ids::CheckConnection);
  Add(view, "FocuserOkCaption", AddText(scene, "Caption", RectOf(places.focuserOkButton), 50), Ids::Ok);
  return view;
}

}  // namespace Vorn::Scenes
