#pragma once
// One counter of a resource kind on screen: its texts and the animators that pulse when it changes.

#include <vector>

#include "Platform/Scene/Ref.h"
#include "Runtime/Game/Resource/ResourceType.h"

namespace Platform {
class Animator;
}
namespace Platform::UI {
class Text;
class Image;
class Slider;
}  // namespace Platform::UI

namespace Vorn::Game::Resource {

struct ResourceSource {
  ResourceType resourceType{};
  std::vector<Platform::Ref<Platform::UI::Text>> txts;
  std::vector<Platform::Ref<Platform::Animator>> anims;
  std::vector<Platform::Ref<Platform::UI::Image>> vidImgs;   // kept for the scene data; not used
  std::vector<Platform::Ref<Platform::UI::Slider>> sliders;  // kept for the scene data; not used
};

}  // namespace Vorn::Game::Resource
