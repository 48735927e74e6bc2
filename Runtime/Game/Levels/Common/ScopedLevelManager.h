#pragma once
// Base of a scoped level's manager (GlassLevelManager, PonponLevelManager, DuckLevelManager): a plain
// class made by the level scope, started as an entry point. Its start runs Init, which subscribes
// LevelCompleted to the level's completion topic (bool, true = won); the first completion publishes
// LevelEvents.OnLevelEnd {Success or Fail, the level's ShowDelay} and every later one is ignored, so
// any number of completion messages make one end message. Disposed with the scope: unsubscribes.
//
//   class DuckLevelManager : public ScopedLevelManager {
//    public:
//     explicit DuckLevelManager(Platform::DI::Resolver& r)
//         : ScopedLevelManager(DuckLevelEvents::LEVEL_COMPLETED, 1.4f), view(r.Resolve<DuckLevelView>()) {}
//     void Init() override { view->Init(); ScopedLevelManager::Init(); }
//    private:
//     std::shared_ptr<DuckLevelView> view;
//   };

#include "Platform/DI/EntryPoints.h"
#include "Runtime/Events/LevelEvents.h"
#include "Runtime/Events/Topic.h"

namespace Vorn::Game::Levels::Common {

class ScopedLevelManager : public Platform::DI::IStartEntry, public Platform::DI::IDisposable {
 public:
  ScopedLevelManager(Events::Topic<bool> completionTopic, float showDelay);
  ~ScopedLevelManager() override = default;

  /// The start entry point: runs Init.
  void Start() override;
  /// Wires the level; the base subscribes. Overrides init their view first, then call the base.
  virtual void Init();
  void SetSubscriptions();
  void SetUnSubscriptions();
  /// Unsubscribes. Overrides release what else they hold and call the base.
  void Dispose() override;

  /// The completion handler: the first call ends the play, later ones do nothing.
  void LevelCompleted(bool isSucc);

  bool GameEnded() const { return gameEnded; }
  float ShowDelay() const { return showDelay; }

 protected:
  /// Runs once, before the end message (glass publishes its level-end topic here, ponpon logs).
  virtual void OnBeforeLevelEnd(bool isSucc) {}

 private:
  Events::Topic<bool> completionTopic;
  float showDelay;
  bool gameEnded = false;
  bool subscribed = false;
};

}  // namespace Vorn::Game::Levels::Common
