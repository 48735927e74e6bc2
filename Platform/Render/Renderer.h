#pragma once
// Base of everything drawn on an object: its materials, a property block of per-object overrides,
// shadow casting, and enabled (a disabled renderer is hidden). Headless: nothing is drawn; the
// Effective* readers give the value a draw would use (block first, then the first material).
//
// sharedMaterial() is the asset, possibly used by many renderers; material() first replaces it on
// this renderer with a copy of its own and returns that copy, so changes stay on this object.

#include <memory>
#include <string>
#include <vector>

#include "Platform/Render/Material.h"
#include "Platform/Render/MaterialOverrides.h"
#include "Platform/Scene/Component.h"

namespace Platform {

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

class Renderer : public Component {
 public:
  /// The first material slot (null when there is none).
  std::shared_ptr<Material> sharedMaterial() const;
  /// Puts `value` in the first slot as the shared asset.
  void SetSharedMaterial(std::shared_ptr<Material> value);
  /// This renderer's own copy of the first material (made on first use); null without a material.
  std::shared_ptr<Material> material();
  /// Puts `value` in the first slot as this renderer's own material (material() then returns it).
  void SetMaterial(std::shared_ptr<Material> value);

  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return slots; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> values);
  /// Own copies of every slot, made on first use.
  std::vector<std::shared_ptr<Material>> materials();

  void SetPropertyBlock(const MaterialOverrides& block) { overrides = block; }
  /// Copies the renderer's overrides into `block` (empty when none were set).
  void GetPropertyBlock(MaterialOverrides& block) const { block = overrides; }
  bool HasPropertyBlock() const { return !overrides.isEmpty(); }

  float EffectiveFloat(const std::string& name) const;
  Color EffectiveColor(const std::string& name) const;
  glm::vec4 EffectiveVector(const std::string& name) const;
  std::shared_ptr<Texture> EffectiveTexture(const std::string& name) const;

  ShadowCastingMode shadowCastingMode() const { return shadows; }
  void SetShadowCastingMode(ShadowCastingMode value) { shadows = value; }

  /// Enabled and on an active object.
  bool isVisible() const { return isActiveAndEnabled(); }

 private:
  std::shared_ptr<Material> OwnSlot(size_t index);

  std::vector<std::shared_ptr<Material>> slots;
  std::vector<bool> owned;  // slot i holds this renderer's own copy
  MaterialOverrides overrides;
  ShadowCastingMode shadows = ShadowCastingMode::On;
};

/// A renderer of a plain mesh.
class MeshRenderer : public Renderer {};

/// A renderer of a mesh bent by a skeleton.
class SkinnedMeshRenderer : public Renderer {};

}  // namespace Platform
