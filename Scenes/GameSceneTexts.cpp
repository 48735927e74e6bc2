#include "Scenes/GameSceneTexts.h"

#include "Runtime/Game/Localization/TextIds.h"
#include "Scenes/SceneElements.h"

namespace Vorn::Scenes {
namespace {

namespace UI = Platform::UI;
namespace Ids = Game::Localization::TextIds;
using Game::Localization::LocalizatorView;

/// A text element under `parent`: at a screen point in a rectangle of `size` when given, else filling
/// the parent (a caption). Font sizes are canvas units (see SceneElements.h: 40 and up read 16 px).
UI::Text* AddText(Platform::Scene& scene, const char* name, UI::RectTransform* parent, int fontSize,
                  const glm::vec2* at = nullptr, glm::vec2 size = {1000, 120}, glm::vec4 colour = kPaper) {
  auto* rect = UI::CreateElement(scene, name, parent);
  if (at) {
    rect->SetSizeDelta(size);
    rect->SetScreenPosition(*at);
  } else {
    rect->SetAnchors({0, 0}, {1, 1});
  }
  auto* text = rect->sceneObject()->AddComponent<UI::Text>();
  text->SetFontSize(fontSize);
  text->SetColor(colour);
  text->SetRaycastTarget(false);  // taps reach the button under a caption
  return text;
}

constexpr glm::vec4 kTitleColour{1.0f, 0.84f, 0.30f, 1.0f};

UI::RectTransform* RectOf(UI::Button* button) { return button->sceneObject()->Get<UI::RectTransform>(); }

void Add(LocalizatorView* view, const char* name, UI::Text* text, int id) { AddLocalizedText(*view, name, text, id); }

}  // namespace

void AddLocalizedText(LocalizatorView& view, const char* name, UI::Text* text, int id) {
  view.uiTextEntries.push_back({name, text, id});
}

LocalizatorView* BuildGameSceneTexts(Platform::Scene& scene, const GameSceneTextPlaces& places) {
  auto* view = scene.CreateSceneObject("LocalizedTexts")->AddComponent<LocalizatorView>();

  // The result screens, top to bottom (their numbers and buttons are placed in GameScene.cpp): the
  // title, the survivors' caption over their count, the reward's caption over its amount. Titles get a
  // whole line of the window (wide enough for the longest language at this size) and do not wrap.
  const glm::vec2 title{540, 1640};
  const glm::vec2 wide{1040, 160};
  const glm::vec2 survivorsCaption{540, 1420};
  const glm::vec2 rewardCaption{540, 1130};
  const glm::vec2 caption{900, 90};
  // The multiply button's caption sits in its upper half, over the tripled amount.
  const glm::vec2 multiplyCaption = ScreenCenterOf(places.multiplyButton) + glm::vec2(0, 50);
  const glm::vec2 noInternetTitle{540, 1100};
  const glm::vec2 message{540, 900};

  Add(view, "SuccessTitle", AddText(scene, "Title", places.successPopup, kHeadlineText, &title, wide, kTitleColour),
      Ids::LevelCompleted);
  Add(view, "SurvivorsCaption",
      AddText(scene, "SurvivorsCaption", places.successPopup, kBodyText, &survivorsCaption, caption), Ids::Survivors);
  Add(view, "RewardCaption", AddText(scene, "RewardCaption", places.successPopup, kBodyText, &rewardCaption, caption),
      Ids::Reward);
  Add(view, "MultiplyCaption",
      AddText(scene, "Caption", RectOf(places.multiplyButton), kBodyText, &multiplyCaption, {600, 90}),
      Ids::ClaimMultiplied);
  Add(view, "SuccessNextCaption",
      AddText(scene, "Caption", RectOf(places.successNextButton), kSmallText, nullptr, {}, kInk), Ids::NoThanks);

  Add(view, "FailTitle", AddText(scene, "Title", places.failPopup, kHeadlineText, &title, wide, kTitleColour),
      Ids::LevelFailed);
  Add(view, "ReplayCaption", AddText(scene, "Caption", RectOf(places.replayButton), kLargeText), Ids::Replay);
  Add(view, "FailNextCaption", AddText(scene, "Caption", RectOf(places.failNextButton), kSmallText, nullptr, {}, kInk),
      Ids::Continue);

  Add(view, "NoInternetTitle", AddText(scene, "Title", places.noInternetPanel, kLargeText, &noInternetTitle, wide),
      Ids::NoInternet);
  Add(view, "NoInternetMessage", AddText(scene, "Message", places.noInternetPanel, kSmallText, &message, {1000, 160}),
      Ids::CheckConnection);
  Add(view, "FocuserOkCaption", AddText(scene, "Caption", RectOf(places.focuserOkButton), kBodyText, nullptr, {}, kInk),
      Ids::Ok);
  return view;
}

}  // namespace Vorn::Scenes
