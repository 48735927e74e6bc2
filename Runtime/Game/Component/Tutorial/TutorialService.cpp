/*
 * Shows and hides panels looked up by kind in a map that is filled from outside. Every open and
 * close goes through the same lookup, which logs a missing kind.
 */
#include "Runtime/Game/Component/Tutorial/TutorialService.h"

#include "Runtime/Utils/VornLogger.h"

namespace Vorn::Game::Component::Tutorial {

const Tutorial* TutorialService::Find(TutorialType type, const char* action) const {
  const auto it = _tutorialDictionary.find(type);
  if (it != _tutorialDictionary.end()) return &it->second;
  Utils::VornLogger::LogError(std::string("Tutorial: cannot ") + action + " tutorial type " +
                              std::to_string(static_cast<int>(type)) + ", there is no panel of that type.");
  return nullptr;
}

void TutorialService::OpenTutorial(TutorialType type, const std::string& tutorialText) {
  const Tutorial* tutorial = Find(type, "open");
  if (!tutorial) return;
  // Set only after a successful lookup, so a failed open leaves the earlier active panel
  // remembered.
  _activeTutorial = *tutorial;
  if (auto* panel = tutorial->tutorialGO.get()) panel->SetActive(true);
  if (auto* text = tutorial->tutorialText.get()) {
    text->SetSupportRichText(true);
    text->SetText(tutorialText);
  }
}

void TutorialService::CloseTutorial(TutorialType type) {
  const Tutorial* tutorial = Find(type, "close");
  if (!tutorial) return;
  if (auto* panel = tutorial->tutorialGO.get()) panel->SetActive(false);
}

void TutorialService::CloseActiveTutorial() {
  // Only the remembered kind is used; the panel itself is looked up again in the current map.
  if (_activeTutorial) CloseTutorial(_activeTutorial->type);
}

}  // namespace Vorn::Game::Component::Tutorial
