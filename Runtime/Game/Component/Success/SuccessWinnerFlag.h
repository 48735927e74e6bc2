#pragma once
// Colours a row of flag images from a list of colours, repeating the list as needed.

#include <vector>

#include <glm/glm.hpp>

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Ref.h"
#include "Platform/UI/Image.h"

namespace Vorn::Game::Component::Success {

class SuccessWinnerFlag : public Platform::Component {
 public:
  std::vector<Platform::Ref<Platform::UI::Image>> imgs;

  /// Image i takes the colour at position i modulo the number of colours.
  void SetFlag(const std::vector<glm::vec4>& colors) {
    if (colors.empty()) return;
    for (std::size_t i = 0; i < imgs.size(); ++i) {
      if (imgs[i]) imgs[i]->SetColor(colors[i % colors.size()]);
    }
  }
};

}  // namespace Vorn::Game::Component::Success
