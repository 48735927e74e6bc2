#pragma once
// What every level scene builds on. Include this one header.
//
// A level is a scene of its own. It starts by itself (most levels on the player's first touch), talks
// to the rest of the game only over VornBus, and reports its result by publishing
// LevelEvents::OnLevelEnd {Result, ShowDelay} exactly once. Everything it subscribes or starts must end
// with its scene: a level topic published once its subscribers are gone would be kept by the bus and
// handed to the first subscriber of the next play.
//
// The pieces:
//  - LevelBag / LevelBehaviour: the owning bag. A level component derives from LevelBehaviour and puts
//    every subscription, DelayTask, tween, routine and cancellation source into Bag(); destroying the
//    component's object (the scene unloading) releases them all.
//  - LevelScope / LevelScopeInstaller: the scoped-container pattern. The scene holds one scope component
//    (a LevelScope subclass, created first in the scene builder) whose `_installer` is the scene's
//    installer. On load the scope builds a child container of the game's (LevelScope::SetParentScope)
//    by running the installer's SimpleComponents, RegisterControllers and RegisterManagers, in that
//    order; the managers' start entry points run at the next start phase, their ticks every frame and
//    physics step; the scope is disposed with its object.
//  - PublishLevelEnd: the end message itself (levels without a scope call it directly, once).
//  - ScopedLevelManager: one end message for any number of completion messages.
//  - ScopedInputManager<Controller>: runs the input controller and its DragMovement while the level is
//    on; any completion stops all input.
//  - FirstTouch: publishes the level's start topics on the first press only.
//  - LevelCountdown: the level clock ("29:50"), started by the start topic, stopped by the end topic,
//    with an OnCountdownComplete hook.
//
// A scoped level, in short (ponpon):
//
//   struct PonponEvents {
//     static constexpr Events::Topic<> PLAYER_STARTED{"ponpon_events.player_started"};
//     static constexpr Events::Topic<bool> LEVEL_COMPLETED{"ponpon_events.level_completed"};
//   };
//
//   class PonponScopeInstaller : public LevelScopeInstaller {
//    public:
//     Platform::Camera* mainCamera = nullptr;  PonponTimer* ponponTimer = nullptr;  ...
//    protected:
//     void SimpleComponents(ScopeBuilder& b) override {
//       RegisterSceneComponent(b, mainCamera);
//       RegisterSceneComponent(b, ponponTimer);
//       RegisterSceneComponent(b, ponponBall, &PonponBall::Init);  // a start entry point
//     }
//     void RegisterControllers(ScopeBuilder& b) override {
//       RegisterSceneComponent(b, playerController);
//       RegisterSceneComponent(b, levelView);
//     }
//     void RegisterManagers(ScopeBuilder& b) override {
//       RegisterManager<PonponLevelManager>(b);   // ScopedLevelManager(LEVEL_COMPLETED, 1.4f)
//       RegisterManager<PonponInputManager>(b);   // ScopedInputManager<PonponPlayerController>
//     }
//   };
//   class PonponScope : public LevelScope {};
//
//   // the scene builder: scope and installer first (AddLevelScope.h), then the level's objects
//   auto* installer = AddLevelScope<PonponScope, PonponScopeInstaller>(scene, "Scope", "Installer");
//
// Tools/Autoplay/LevelHarness.h loads a level scene in tests, steps it to its end and checks that the
// level left nothing behind on the bus.

#include "Runtime/Game/Levels/Common/FirstTouch.h"
#include "Runtime/Game/Levels/Common/LevelBag.h"
#include "Runtime/Game/Levels/Common/LevelBehaviour.h"
#include "Runtime/Game/Levels/Common/LevelEnd.h"
#include "Runtime/Game/Levels/Common/LevelCountdown.h"
#include "Runtime/Game/Levels/Common/LevelScope.h"
#include "Runtime/Game/Levels/Common/LevelScopeInstaller.h"
#include "Runtime/Game/Levels/Common/ScopedInputManager.h"
#include "Runtime/Game/Levels/Common/ScopedLevelManager.h"
