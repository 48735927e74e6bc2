#pragma once
// The level framework's scene view: the transition shown over level loads and the season's levels.
// Registers itself and the level manager into the game container.
#include <vector>

#include "Platform/Animation/Animator.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Ref.h"
#include "Runtime/Game/Level/LevelData.h"
#include "Runtime/Game/RegisterModule.h"

namespace Vorn::Game::Level {

class LevelView : public RegisterModule {
 public:
  Platform::Ref<Platform::SceneObject> transitionObj;
  Platform::Ref<Platform::Animator> transitionAnim;  // states "show" and "hide" on layer 0
  std::vector<LevelData> levelDatas;  // the editor's levels; replaced by the ordered list at start
  std::vector<int> editorOrder;       // editor data only
  bool useEditorOrder = false;        // editor data only

  /// Adds this view and LevelManager (singleton, as ILevelManager and as a disposable).
  void Register(Platform::DI::ScopeBuilder& builder) override;
};

}  // namespace Vorn::Game::Level
