#pragma once
// The tug of war's screen: the "tap tap" hint, hidden when the play ends.

#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Ref.h"
#include "Runtime/Tool/Singleton.h"

namespace Vorn::Game::Levels::TugOfWar {

class UIManager : public Tool::Singleton<UIManager> {
 public:
  Platform::Ref<Platform::SceneObject> tapTap;
};

}  // namespace Vorn::Game::Levels::TugOfWar
