#pragma once
// The lights' animation clips: each frame colours the on-screen stop light (its image) or the lamps
// (their renderer's "_BaseColor" override) by the state its animator plays, so what is seen follows the light.

#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "Platform/Animation/Animator.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Ref.h"
#include "Platform/UI/Image.h"

namespace Vorn::Game::Levels::RedGreenLight {

class LightColours : public Platform::Component {
 public:
  Platform::Ref<Platform::Animator> animator;
  /// The colour shown while each state plays; a state not listed keeps the last colour.
  std::vector<std::pair<std::string, glm::vec4>> colours;
  Platform::Ref<Platform::UI::Image> image;
  Platform::Ref<Platform::Renderer> renderer;

  void LateFrameStep() override;
};

}  // namespace Vorn::Game::Levels::RedGreenLight
