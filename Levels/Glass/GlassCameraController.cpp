/*
 * Eases a virtual camera's follow offset to a new view when the bus reports the first jump or the
 * outcome. Both events lead to MoveTo, which waits and then runs a tween, with both steps kept in
 * the bag.
 */
#include "Levels/Glass/GlassCameraController.h"

#include "Levels/Glass/GlassLevelEvents.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Tween/Tweens.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Utils/TimerUtils.h"

namespace Vorn::Game::Levels::Glass {

using Events::VornBus;
namespace Tw = Platform::Tweening;

void GlassCameraController::Start() { Init(); }

void GlassCameraController::Init() {
  follow = vCam;
  SetSubscriptions();
}

void GlassCameraController::SetSubscriptions() {
  // Start calls Init, which is public too, so a second call must not subscribe twice.
  if (subscribed) return;
  subscribed = true;
  VornBus::Subscribe(GlassLevelEvents::PLAYER_STARTED, this, &GlassCameraController::PlayerStartPosition);
  VornBus::Subscribe(GlassLevelEvents::LEVEL_COMPLETED, this, &GlassCameraController::LevelCompletedPosition);
}

void GlassCameraController::PlayerStartPosition() { MoveTo(playerStartPosition); }

// A win and a fall share the same ending view.
void GlassCameraController::LevelCompletedPosition(bool) { MoveTo(levelCompletedPosition); }

void GlassCameraController::MoveTo(const glm::vec3& offset) {
  Platform::VirtualCamera* camera = follow.get();
  if (!camera) return;
  // Read before the delay, so the move starts from the offset at the time of the event. From y 10
  // to 6, t = 0.5 gives 10 + (6 - 10) * 0.5 = 8.
  const glm::vec3 from = camera->FollowOffset();
  Platform::Ref<Platform::VirtualCamera> target(camera);
  Bag().Add(Utils::TimerUtils::Delay(kMoveDelay)).OnComplete([this, target, from, offset] {
    // The camera may have gone during the delay.
    if (!target) return;
    Bag().Add(Tw::Tweens::Float(0.0f, 1.0f, kMoveDuration, [target, from, offset](float t) {
                if (auto* cam = target.get()) cam->SetFollowOffset(from + (offset - from) * t);
              }).SetTarget(Platform::Ref<Platform::Object>(target.get())));
  });
}

void GlassCameraController::Dispose() {
  if (subscribed) {
    subscribed = false;
    VornBus::Unsubscribe(GlassLevelEvents::PLAYER_STARTED, this, &GlassCameraController::PlayerStartPosition);
    VornBus::Unsubscribe(GlassLevelEvents::LEVEL_COMPLETED, this, &GlassCameraController::LevelCompletedPosition);
  }
  LevelBehaviour::Dispose();
}

}  // namespace Vorn::Game::Levels::Glass
