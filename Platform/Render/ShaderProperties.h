#pragma once
// Named shader inputs (floats, colours, vectors, textures), as a material or a property block holds
// them. Reading a property that was never set gives zero (a null texture).

#include <map>
#include <memory>
#include <string>

#include <glm/vec4.hpp>

#include "Platform/Render/Color.h"
#include "Platform/Render/Texture.h"

namespace Platform {

class ShaderProperties {
 public:
  void SetFloat(const std::string& name, float value) { floats[name] = value; }
  float GetFloat(const std::string& name) const;
  bool HasFloat(const std::string& name) const { return floats.count(name) > 0; }
  /// Integers are kept as floats, as shaders see them.
  void SetInt(const std::string& name, int value) { SetFloat(name, static_cast<float>(value)); }
  int GetInt(const std::string& name) const { return static_cast<int>(GetFloat(name)); }

  void SetColor(const std::string& name, const Color& value) { colors[name] = value; }
  Color GetColor(const std::string& name) const;
  bool HasColor(const std::string& name) const { return colors.count(name) > 0; }

  void SetVector(const std::string& name, const glm::vec4& value) { vectors[name] = value; }
  glm::vec4 GetVector(const std::string& name) const;
  bool HasVector(const std::string& name) const { return vectors.count(name) > 0; }

  void SetTexture(const std::string& name, std::shared_ptr<Texture> value) { textures[name] = std::move(value); }
  std::shared_ptr<Texture> GetTexture(const std::string& name) const;
  bool HasTexture(const std::string& name) const { return textures.count(name) > 0; }

  /// True when a property of any kind has that name.
  bool HasProperty(const std::string& name) const;
  bool isEmpty() const { return floats.empty() && colors.empty() && vectors.empty() && textures.empty(); }
  void Clear();

 private:
  std::map<std::string, float> floats;
  std::map<std::string, Color> colors;
  std::map<std::string, glm::vec4> vectors;
  std::map<std::string, std::shared_ptr<Texture>> textures;
};

}  // namespace Platform
