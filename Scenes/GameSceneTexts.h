#pragma once
// The fixed texts of the game scene's screens (titles, captions of buttons, the no-internet message)
// and the view that fills them from the language table.

#include "Platform/Scene/Scene.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Runtime/Game/Localization/LocalizatorView.h"

namespace Vorn::Scenes {

/// Where the game scene's fixed texts go.
struct GameSceneTextPlaces {
  Platform::UI::RectTransform* successPopup = nullptr;
  Platform::UI::Button* multiplyButton = nullptr;
  Platform::UI::Button* successNextButton = nullptr;
  Platform::UI::RectTransform* failPopup = nullptr;
  Platform::UI::Button* replayButton = nullptr;
  Platform::UI::Button* failNextButton = nullptr;
  Platform::UI::RectTransform* noInternetPanel = nullptr;
  Platform::UI::Button* focuserOkButton = nullptr;
};

/// Creates the texts in their places and a LocalizatorView listing each with its text id.
Game::Localization::LocalizatorView* BuildGameSceneTexts(Platform::Scene& scene, const GameSceneTextPlaces& places);

/// Lists one more screen text of the game scene under `view`, filled with the text of `id` (an id of
/// Runtime/Game/Localization/TextIds.h) whenever a language has loaded.
void AddLocalizedText(Game::Localization::LocalizatorView& view, const char* name, Platform::UI::Text* text, int id);

}  // namespace Vorn::Scenes
