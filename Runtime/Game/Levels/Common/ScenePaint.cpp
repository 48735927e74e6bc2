/*
 * Adds what an object needs to be drawn: a renderer with a newly made material, and a primitive
 * with its size and centre. Each call adds a component without looking for an existing one, so
 * call each once per object.
 */
#include "Runtime/Game/Levels/Common/ScenePaint.h"

#include "Platform/Render/Material.h"
#include "Platform/Render/Renderer.h"

namespace Vorn::Game::Levels::Common {

void Paint(Platform::SceneObject* object, const glm::vec4& colour) {
  auto material = Platform::Material::Create(object->name());
  material->SetColor(Platform::Color(colour));
  object->AddComponent<Platform::MeshRenderer>()->SetSharedMaterial(material);
}

void Shape(Platform::SceneObject* object, Platform::PrimitiveShape shape, const glm::vec3& size,
           const glm::vec3& centre) {
  object->AddComponent<Platform::Primitive>()->Set(shape, size)->SetCenter(centre);
}

}  // namespace Vorn::Game::Levels::Common
