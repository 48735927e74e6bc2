#pragma once
// Opens and closes the named tutorial panels by their kind.

#include <map>
#include <string>

#include "Runtime/Game/Component/Tutorial/Tutorial.h"

namespace Vorn::Game::Component::Tutorial {

class ITutorialService {
 public:
  virtual ~ITutorialService() = default;
  /// The panels by kind; the presenter fills it.
  virtual std::map<TutorialType, Tutorial>& TutorialDictionary() = 0;
  virtual void SetTutorialDictionary(std::map<TutorialType, Tutorial> value) = 0;
  /// Shows the panel of `type` with `tutorialText` (rich text) and remembers it as the active one.
  virtual void OpenTutorial(TutorialType type, const std::string& tutorialText) = 0;
  /// Hides the panel of `type`.
  virtual void CloseTutorial(TutorialType type) = 0;
  /// Hides the panel opened last, if one was opened.
  virtual void CloseActiveTutorial() = 0;
};

}  // namespace Vorn::Game::Component::Tutorial
