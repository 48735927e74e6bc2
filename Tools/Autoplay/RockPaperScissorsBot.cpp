#include "Tools/Autoplay/RockPaperScissorsBot.h"

#include "Levels/RockPaperScissors/RPSGameManager.h"
#include "Levels/RockPaperScissors/RPSUIManager.h"
#include "Platform/Input/Pointer.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/Scene/Transform.h"
#include "Platform/UI/RectTransform.h"

namespace Vorn::Autoplay {

using namespace Game::Levels::RockPaper;

RockPaperScissorsBot::RockPaperScissorsBot(bool hopeToWin) : win(hopeToWin) {}

void RockPaperScissorsBot::FrameStep() {
  if (Platform::Pointer::Pending() > 0) return;
  auto* game = Platform::SceneLoader::FindFirst<RPSGameManager>();
  auto* ui = Platform::SceneLoader::FindFirst<RPSUIManager>();
  if (!game || !ui || !game->CanIPlay()) return;
  // The buttons grow back after each bout: tap once they are shown whole, where they are drawn.
  const Platform::SceneObject* holder = ui->buttonsParent.get();
  if (!holder || holder->transform()->localScale().x < 0.999f) return;
  Platform::UI::Button* buttons[] = {ui->rockButton.get(), ui->paperButton.get(), ui->scissorsButton.get()};
  // The hoped-for result only shifts where the cycle starts: the draw alone decides the bouts.
  Platform::UI::Button* button = buttons[(choices + (win ? 0 : 1)) % 3];
  if (!button) return;
  Platform::Pointer::Tap(Platform::UI::ScreenCenterOf(button));
  ++choices;
}

}  // namespace Vorn::Autoplay
