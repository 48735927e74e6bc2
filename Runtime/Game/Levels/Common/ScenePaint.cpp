#include "Runtime/Game/Levels/Common/ScenePaint.h"

#include "Platform/Render/Material.h"
#include "Platform/Render/Renderer.h"

namespace Vorn::Game::Levels::Common {

void Paint(Platform::SceneObject* object, const glm::vec4& colour) {
  auto material = Platform::Material::Create(object->name());
  material->SetColor(Platform::Color(colour));
  object->AddComponent<Platform::MeshRenderer>()->SetSharedMaterial(material);
}

}  // namespace Vorn::Game::Levels::Common
