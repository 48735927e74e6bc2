#pragma once
// One row of the scrolling leaderboard: a rank number and a nickname on the row's selected look.

#include <string>

#include <glm/glm.hpp>

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Ref.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"

namespace Vorn::Game::Component::Leaderboard {

class LeaderboardItem : public Platform::Component {
 public:
  // Set on the scene object.
  bool isYou = false;  // not read
  Platform::Ref<Platform::UI::Text> nickLabel;
  Platform::Ref<Platform::UI::Text> idLabel;
  std::string selectedSprite;  // empty: the row is styled by colour
  glm::vec4 selectedColor{1.0f};
  Platform::Ref<Platform::UI::Image> backImg;

  /// Writes the number and the name, then puts the row's selected look on.
  void SetItem(int idInt, const std::string& nickString);
  /// The background takes the row's own selected sprite when it has one, else its selected colour.
  void SetYou();
};

}  // namespace Vorn::Game::Component::Leaderboard
