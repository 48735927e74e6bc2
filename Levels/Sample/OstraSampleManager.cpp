/*
 * Turns the first button press into the level's end message, using one flag for both buttons.
 */
#include "Levels/Sample/OstraSampleManager.h"

#include "Runtime/Events/LevelEvents.h"
#include "Runtime/Game/Levels/Common/LevelEnd.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::Game::Levels::OstraSample {

using Events::LevelEvents;

void OstraSampleManager::PrintTexts() { Utils::VornLogger::Log("Ostra Sample Manager -> PrintTexts"); }

void OstraSampleManager::OnCloseBtnClicked() {
  if (ended) return;
  // Set before publishing, so a further press while the message goes out is already ignored.
  ended = true;
  Common::PublishLevelEnd(LevelEvents::GameResult::Success, kShowDelay);
}

void OstraSampleManager::OnFailBtnClicked() {
  if (ended) return;
  ended = true;
  Common::PublishLevelEnd(LevelEvents::GameResult::Fail, kShowDelay);
}

}  // namespace Vorn::Game::Levels::OstraSample
