#pragma once
// The level loop: puts the season's levels in the saved order, loads the current level's scene behind
// the transition on every level-load request, announces the level start and switches the context to
// in-level; unloads a finished level's scene for the result screens. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "Platform/DI/EntryPoints.h"
#include "Platform/Rx/Disposable.h"
#include "Platform/Scene/Ref.h"
#include "Runtime/Events/LevelEvents.h"
#include "Runtime/Game/Level/ILevelManager.h"
#include "Runtime/Game/Level/LevelView.h"

namespace Vorn::SDK::Ad {
class IAdService;
}

namespace Vorn::Game::Level {

class LevelManager : public ILevelManager, public Platform::DI::IDisposable {
 public:
  using LevelEvents = Events::LevelEvents;

  LevelManager(Platform::Ref<LevelView> levelView, std::shared_ptr<SDK::Ad::IAdService> adService);

  /// DataModel.CurrentLevel.
  int LevelIndex() const;
  /// Position of the current level in the ordered list.
  int ModdedLevelIndex() const override;
  /// Position of the level the last transition load started.
  int PreviousLevelIndex() const;

  void Initialize() override;
  void SetSubscriptions() override;
  /// Stops every running transition watch.
  void Dispose() override;

  // Bus handlers.
  void LoadLevel(const std::shared_ptr<LevelEvents::OnLevelLoad>& message);
  void UnloadLevel(const std::shared_ptr<LevelEvents::OnLevelUnload>& message);
  void JustLoadScene(const std::shared_ptr<LevelEvents::OnLevelJustLoad>& message);
  void JustUnloadScene(const std::shared_ptr<LevelEvents::OnLevelJustUnload>& message);
  void GetLevelData(const std::shared_ptr<LevelEvents::GetLevelData>& message);

 private:
  void SetLevelOrder();
  /// The level at `position` of the ordered list, taken modulo its size; nullptr (and an error line)
  /// when the list is empty.
  const LevelData* LevelAt(int position) const;
  /// Shows `stateHash` on the transition, then runs `followUp` once it has played through. A new run
  /// ends the one before.
  void RunTransition(int stateHash, std::function<void()> followUp);
  void HideTransition();
  void PublishLevelStart(const LevelData& level);

  Platform::Rx::CompositeDisposable _disposable;  // the running transition watch
  Platform::Ref<LevelView> levelView;
  std::shared_ptr<SDK::Ad::IAdService> adService;
  int _showAnimHash = 0;
  int _hideAnimHash = 0;
  std::function<void()> _onCompleteCallback;
  bool _isLoading = false;
  bool _isFirstRewardedLoaded = false;
  bool _isLevelLoadUnderWay = false;  // from a level-load request until its scene has loaded or failed
  int _previousLevelIndex = 0;
};

}  // namespace Vorn::Game::Level
