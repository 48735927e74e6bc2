#pragma once
// The duck pond's 30-second clock: starts on the first press, stops when the play ends, and loses
// the play when it reaches zero.

#include "Runtime/Game/Levels/Common/LevelCountdown.h"

namespace Vorn::Game::Levels::Duck {

class DuckTimer : public Common::LevelCountdown {
 public:
  void SetSubscriptions() override;
  void SetUnSubscriptions() override;
  /// The end topic's handler (the result does not matter).
  void LevelCompleted(bool isSucc);

 protected:
  void OnCountdownComplete() override;

 private:
  bool subscribed = false;
};

}  // namespace Vorn::Game::Levels::Duck
