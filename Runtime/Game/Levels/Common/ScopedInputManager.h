#pragma once
// Base of a scoped level's input manager (PonponInputManager, DuckInputManager): a plain class made by
// the level scope and run as its start, tick and physics-tick entry points. The scope hands it the
// controller that reads the player's input after construction (Construct). Start runs Init: subscribe
// to the level's completion topic, Init the controller, set `isLevelOn`. While the level is on, every
// frame runs the controller's MyUpdate and every physics step its drag movement's MyFixedUpdate. Any
// completion, won or lost, clears `isLevelOn`, so all input stops at the end. Dispose unsubscribes.
//
// The controller offers `Init()`, `MyUpdate()` and `GetDragMovement()` (a DragMovement*, may be null).
//
//   class PonponInputManager : public ScopedInputManager<PonponPlayerController> {
//    public:
//     PonponInputManager() : ScopedInputManager(PonponEvents::LEVEL_COMPLETED) {}
//   };

#include <concepts>
#include <memory>

#include "Platform/DI/EntryPoints.h"
#include "Platform/DI/Resolver.h"
#include "Runtime/Events/Topic.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Game/Component/Drag/DragMovement.h"

namespace Vorn::Game::Levels::Common {

template <class C>
concept LevelInputController = requires(C& controller) {
  controller.Init();
  controller.MyUpdate();
  { controller.GetDragMovement() } -> std::convertible_to<Component::Drag::DragMovement*>;
};

template <LevelInputController Controller>
class ScopedInputManager : public Platform::DI::IStartEntry,
                           public Platform::DI::ITickEntry,
                           public Platform::DI::IPhysicsTickEntry,
                           public Platform::DI::IDisposable {
 public:
  explicit ScopedInputManager(Events::Topic<bool> topic) : completionTopic(topic) {}
  ~ScopedInputManager() override = default;

  /// Called by the scope after construction.
  void Construct(Platform::DI::Resolver& resolver) { controller = resolver.Resolve<Controller>(); }

  void Start() override { Init(); }

  virtual void Init() {
    if (!subscribed) {
      subscribed = true;
      Events::VornBus::Subscribe(completionTopic, this, &ScopedInputManager::LevelCompleted);
    }
    if (controller) controller->Init();
    isLevelOn = true;
  }

  void Tick() override {
    if (isLevelOn && controller) controller->MyUpdate();
  }

  void PhysicsTick() override {
    if (!isLevelOn || !controller) return;
    if (Component::Drag::DragMovement* drag = controller->GetDragMovement()) drag->MyFixedUpdate();
  }

  /// Clears `isLevelOn` whatever the result.
  void LevelCompleted(bool) { isLevelOn = false; }

  void Dispose() override {
    if (!subscribed) return;
    subscribed = false;
    Events::VornBus::Unsubscribe(completionTopic, this, &ScopedInputManager::LevelCompleted);
  }

  bool IsLevelOn() const { return isLevelOn; }
  const std::shared_ptr<Controller>& GetController() const { return controller; }

 protected:
  bool isLevelOn = false;
  std::shared_ptr<Controller> controller;

 private:
  Events::Topic<bool> completionTopic;
  bool subscribed = false;
};

}  // namespace Vorn::Game::Levels::Common
