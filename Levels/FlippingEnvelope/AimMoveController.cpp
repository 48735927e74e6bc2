/*
 * Moves the marker with endless tweens and keeps their handles, so that KillTween can stop one
 * axis and leave the other alone.
 */
#include "Levels/FlippingEnvelope/AimMoveController.h"

#include "Platform/Tween/TransformTweens.h"

namespace Vorn::Game::Levels::FlippingEnvelope {

namespace T = Platform::Tweening;

void AimMoveController::StartMoveX() {
  _moveXTween = Bag().Add(
      T::MoveXTo(transform(), maxMinX.x, speed).SetEase(T::Ease::InOutCubic).SetLoops(-1, T::LoopType::Yoyo));
}

void AimMoveController::StartMoveZ() {
  _moveZTween = Bag().Add(T::MoveZTo(transform(), maxMinZ.x, speed * 0.5f).SetEase(T::Ease::InOutCubic))
                    .OnComplete([this] {
                      // The new tween replaces the finished one in the handle, so KillTween(false)
                      // stops whichever leg is running. With speed 2 the first leg takes 1 s, each
                      // later one 2 s.
                      _moveZTween = Bag().Add(T::MoveZTo(transform(), maxMinZ.y, speed)
                                                  .SetEase(T::Ease::InOutCubic)
                                                  .SetLoops(-1, T::LoopType::Yoyo));
                    });
}

void AimMoveController::KillTween(bool isHorizontal) {
  (isHorizontal ? _moveXTween : _moveZTween).Kill();
}

}  // namespace Vorn::Game::Levels::FlippingEnvelope
