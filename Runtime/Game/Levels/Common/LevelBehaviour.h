#pragma once
// Base of a level's scene components: holds the component's LevelBag and releases it when the
// component's object is destroyed (the level scene unloading), so nothing it subscribed or started runs
// once its scene is gone. Override Dispose to release more and call LevelBehaviour::Dispose at its end;
// a class that overrides OnDestroyed calls LevelBehaviour::OnDestroyed.

#include "Platform/Scene/Component.h"
#include "Runtime/Game/Levels/Common/LevelBag.h"

namespace Vorn::Game::Levels::Common {

class LevelBehaviour : public Platform::Component {
 public:
  /// Releases the bag (unsubscribes, cancels waits, kills tweens, stops routines). Safe to call again.
  virtual void Dispose() { bag.Dispose(); }

  LevelBag& Bag() { return bag; }

 protected:
  void OnDestroyed() override { Dispose(); }

 private:
  LevelBag bag;
};

}  // namespace Vorn::Game::Levels::Common
