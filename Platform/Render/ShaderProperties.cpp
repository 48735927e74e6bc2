/*
 * Lookups and clearing for four separate maps, one per kind of value, so the same name can hold a
 * float and a colour at once.
 */
#include "Platform/Render/ShaderProperties.h"

namespace Platform {

float ShaderProperties::GetFloat(const std::string& name) const {
  // Uses find because operator[] would insert the missing name, after which HasFloat would report
  // it as set.
  auto it = floats.find(name);
  return it == floats.end() ? 0.0f : it->second;
}

Color ShaderProperties::GetColor(const std::string& name) const {
  auto it = colors.find(name);
  return it == colors.end() ? Color{} : it->second;
}

glm::vec4 ShaderProperties::GetVector(const std::string& name) const {
  auto it = vectors.find(name);
  return it == vectors.end() ? glm::vec4(0) : it->second;
}

std::shared_ptr<Texture> ShaderProperties::GetTexture(const std::string& name) const {
  auto it = textures.find(name);
  return it == textures.end() ? nullptr : it->second;
}

bool ShaderProperties::HasProperty(const std::string& name) const {
  return HasFloat(name) || HasColor(name) || HasVector(name) || HasTexture(name);
}

void ShaderProperties::Clear() {
  floats.clear();
  colors.clear();
  vectors.clear();
  textures.clear();
}

}  // namespace Platform
