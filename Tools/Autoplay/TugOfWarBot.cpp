#include "Tools/Autoplay/TugOfWarBot.h"

#include <glm/glm.hpp>

#include "Levels/TugOfWar/GameManager.h"
#include "Levels/TugOfWar/ProgressBar.h"
#include "Platform/Input/Pointer.h"
#include "Platform/Scene/SceneLoader.h"

namespace Vorn::Autoplay {

using namespace Game::Levels::TugOfWar;

namespace {
// Anywhere on the screen counts as a tap; the middle keeps clear of the bar.
constexpr glm::vec2 kTapAt{540, 1000};
}  // namespace

TugOfWarBot::TugOfWarBot(bool playToWin) : win(playToWin) {}

void TugOfWarBot::FrameStep() {
  if (Platform::Pointer::Pending() > 0) return;
  auto* manager = Platform::SceneLoader::FindFirst<GameManager>();
  auto* bar = Platform::SceneLoader::FindFirst<ProgressBar>();
  if (!manager || !bar || manager->GameOver()) return;
  if (!manager->FirstTouch()) {
    Platform::Pointer::Tap(kTapAt);
    ++taps;
    return;
  }
  if (!win || !bar->targetBar) return;
  // A tap lifts the marker by 0.12 of the bar; tapping once it has drained a quarter of the zone's
  // width below the middle keeps it inside the zone both before and after the tap.
  const float zoneX = bar->targetBar->anchoredPosition().x;
  const float quarter = bar->targetBar->ScreenRect().width / 4;
  if (bar->MarkerX() < zoneX - quarter) {
    Platform::Pointer::Tap(kTapAt);
    ++taps;
  }
}

}  // namespace Vorn::Autoplay
