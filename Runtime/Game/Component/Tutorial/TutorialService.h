#pragma once
// The tutorial panels' service. A kind with no panel is logged and ignored; the active panel stays
// remembered after it is closed.

#include <map>
#include <optional>
#include <string>

#include "Runtime/Game/Component/Tutorial/ITutorialService.h"

namespace Vorn::Game::Component::Tutorial {

class TutorialService : public ITutorialService {
 public:
  std::map<TutorialType, Tutorial>& TutorialDictionary() override { return _tutorialDictionary; }
  void SetTutorialDictionary(std::map<TutorialType, Tutorial> value) override {
    _tutorialDictionary = std::move(value);
  }
  void OpenTutorial(TutorialType type, const std::string& tutorialText) override;
  void CloseTutorial(TutorialType type) override;
  void CloseActiveTutorial() override;

 private:
  /// The panel of `type`, or null (and an error line naming `action`) when there is none.
  const Tutorial* Find(TutorialType type, const char* action) const;

  std::map<TutorialType, Tutorial> _tutorialDictionary;
  std::optional<Tutorial> _activeTutorial;
};

}  // namespace Vorn::Game::Component::Tutorial
