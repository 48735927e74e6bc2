#pragma once
// A person's clothes as they are seen: each frame the colour of the shirt texture the level put on a
// renderer ("_MainTex") is written as that renderer's "_BaseColor" override, so everyone shows the colour
// that decides who may collect them.

#include <memory>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "Platform/Render/Renderer.h"
#include "Platform/Render/Texture.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Ref.h"

namespace Vorn::Game::Levels::Carousel {

class CarouselShirtLook : public Platform::Component {
 public:
  std::vector<Platform::Ref<Platform::Renderer>> renderers;
  /// Each shirt texture with the colour it is seen in.
  std::vector<std::pair<std::shared_ptr<Platform::Texture>, glm::vec4>> colours;

  void LateFrameStep() override;
};

}  // namespace Vorn::Game::Levels::Carousel
