#pragma once
// The game scene's localized texts, as set on the scene: screen texts and texts in the 3D scene, each
// with its text id. Registers itself and the presenter that fills them.

#include <string>
#include <vector>

#include "Platform/Render/WorldText.h"
#include "Platform/Scene/Ref.h"
#include "Platform/UI/Text.h"
#include "Runtime/Game/RegisterModule.h"

namespace Vorn::Game::Localization {

/// A screen text and the id of its text.
struct LocalizedUiText {
  std::string txtName;  // a label for the scene's reader
  Platform::Ref<Platform::UI::Text> textHolder;
  int id = 0;
};

/// A text in the 3D scene and the id of its text.
struct LocalizedWorldText {
  Platform::Ref<Platform::WorldText> textHolder;
  int id = 0;
  std::string data;  // not read
};

class LocalizatorView : public RegisterModule {
 public:
  std::vector<LocalizedUiText> uiTextEntries;
  std::vector<LocalizedWorldText> worldTextEntries;

  /// Adds the view and LocalizatorPresenter (singleton).
  void Register(Platform::DI::ScopeBuilder& builder) override;
};

}  // namespace Vorn::Game::Localization
