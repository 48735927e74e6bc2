/*
 * Runs the camera's move and turn as two parallel tweens and reports their end through one
 * callback.
 */
#include "Levels/TicTacToe/XOX_CameraSet.h"

#include "Platform/Tween/TransformTweens.h"

namespace Vorn::Game::Levels::ZQ::XOX {

using Platform::Tweening::Ease;

void XOX_CameraSet::Init(std::function<void()> done) {
  // With nothing to move, `done` still runs, at once, so the caller's next step is not held up.
  if (!xoxCam || !cam2Pos) {
    SendSignal(done);
    return;
  }
  _CamTransform = xoxCam->transform();
  Bag().Add(Platform::Tweening::MoveTo(_CamTransform, cam2Pos->position(), kMoveDuration).SetEase(Ease::Linear));
  Bag().Add(Platform::Tweening::RotateTo(_CamTransform, cam2Pos->eulerAngles(), kMoveDuration)
                .SetEase(Ease::Linear)
                .OnComplete([this, done] { SendSignal(done); }));
}

void XOX_CameraSet::SendSignal(const std::function<void()>& action) {
  if (action) action();
}

}  // namespace Vorn::Game::Levels::ZQ::XOX
