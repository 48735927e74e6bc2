#pragma once
// A material: a name, a shader name and the shader's property values. Materials are shared assets
// (std::shared_ptr); a renderer's material() gives it a copy of its own on first use.
// color() and mainTexture() are the properties "_BaseColor" and "_MainTex".

#include <memory>
#include <string>
#include <utility>

#include "Platform/Render/ShaderProperties.h"

namespace Platform {

class Material : public ShaderProperties {
 public:
  explicit Material(std::string name = "Material", std::string shader = "lit")
      : materialName(std::move(name)), shaderName(std::move(shader)) {}

  static std::shared_ptr<Material> Create(std::string name = "Material", std::string shader = "lit") {
    return std::make_shared<Material>(std::move(name), std::move(shader));
  }
  /// A copy with the same values, named "<name> (Instance)".
  static std::shared_ptr<Material> Clone(const Material& original);

  const std::string& name() const { return materialName; }
  void SetName(std::string value) { materialName = std::move(value); }
  const std::string& shader() const { return shaderName; }
  void SetShader(std::string value) { shaderName = std::move(value); }

  using ShaderProperties::GetColor;
  using ShaderProperties::SetColor;
  Color color() const { return GetColor("_BaseColor"); }
  void SetColor(const Color& value) { SetColor("_BaseColor", value); }
  std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(std::shared_ptr<Texture> value) { SetTexture("_MainTex", std::move(value)); }

 private:
  std::string materialName;
  std::string shaderName;
};

inline std::shared_ptr<Material> Material::Clone(const Material& original) {
  auto copy = std::make_shared<Material>(original);
  copy->SetName(original.name() + " (Instance)");
  return copy;
}

}  // namespace Platform
