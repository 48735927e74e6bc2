#pragma once
// One cell of the main menu's season strip: a level of the current season shown as passed (check),
// failed (cross), current (its number) or still to come (lock), in the colour of that state.

#include <glm/glm.hpp>

#include "Platform/Scene/Component.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Ref.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"

namespace Vorn::Game::Component::RoadmapMini {

class RoadmapMiniItem : public Platform::Component {
 public:
  // Set by the scene builder.
  Platform::Ref<Platform::SceneObject> checkObj;
  Platform::Ref<Platform::SceneObject> lockObj;
  Platform::Ref<Platform::SceneObject> crossObj;
  Platform::Ref<Platform::SceneObject> lvlTxtObj;
  Platform::Ref<Platform::UI::Image> inImg;
  Platform::Ref<Platform::UI::Text> lvlTxt;
  glm::vec4 failClr{1.0f};
  glm::vec4 successClr{1.0f};
  glm::vec4 currentClr{1.0f};
  glm::vec4 passiveClr{1.0f};

  /// Shows the cell of position `levelIndex` (0..9) of the current season, from the saved level
  /// results and the current position in the season.
  void Init(int levelIndex);
};

}  // namespace Vorn::Game::Component::RoadmapMini
