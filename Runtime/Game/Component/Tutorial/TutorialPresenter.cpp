/*
 * Copies the scene's panels into the service's map in list order, so the order decides which of
 * two panels of one kind is used.
 */
#include "Runtime/Game/Component/Tutorial/TutorialPresenter.h"

#include <string>

#include "Runtime/Game/Component/Tutorial/TutorialView.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::Game::Component::Tutorial {

using Utils::VornLogger;

void TutorialPresenter::Start() {
  // Emptied first, so no panel from an earlier map remains.
  tutorialService->SetTutorialDictionary({});
  auto& panels = tutorialService->TutorialDictionary();
  for (const Tutorial& tutorial : tutorialView.tutorials) {
    const std::string type = std::to_string(static_cast<int>(tutorial.type));
    if (!IsKnownTutorialType(tutorial.type)) {
      VornLogger::LogError("Tutorial " + tutorial.GetTutoName() + " has the unknown type " + type + "; it is left out.");
      continue;
    }
    // emplace leaves an existing entry untouched and reports false in second, which triggers the
    // warning.
    if (!panels.emplace(tutorial.type, tutorial).second) {
      VornLogger::LogWarning("Tutorial " + tutorial.GetTutoName() + " repeats type " + type + "; " +
                             panels.at(tutorial.type).GetTutoName() + " keeps it.");
    }
  }
}

}  // namespace Vorn::Game::Component::Tutorial
