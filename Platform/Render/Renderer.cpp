/*
 * Manages material slots and the flags telling which of them hold this renderer's own copy. Asking
 * for a material through material() or materials() clones a shared one first, while the shared
 * accessors and Effective* readers never clone. `slots` and `owned` must keep equal lengths, as
 * both are read by the same index.
 */
#include "Platform/Render/Renderer.h"

#include <utility>

namespace Platform {

std::shared_ptr<Material> Renderer::sharedMaterial() const { return slots.empty() ? nullptr : slots[0]; }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> value) {
  if (slots.empty()) {
    slots.push_back(nullptr);
    owned.push_back(false);
  }
  slots[0] = std::move(value);
  owned[0] = false;
}

std::shared_ptr<Material> Renderer::material() { return slots.empty() ? nullptr : OwnSlot(0); }

void Renderer::SetMaterial(std::shared_ptr<Material> value) {
  SetSharedMaterial(std::move(value));
  // Must follow SetSharedMaterial, which creates the slot if needed and clears its flag.
  owned[0] = true;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> values) {
  slots = std::move(values);
  owned.assign(slots.size(), false);
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
  std::vector<std::shared_ptr<Material>> own;
  for (size_t i = 0; i < slots.size(); ++i) own.push_back(OwnSlot(i));
  return own;
}

// Clones at most once per assigned material; an empty slot stays null and unowned, so a material
// set later is still cloned.
std::shared_ptr<Material> Renderer::OwnSlot(size_t index) {
  if (!owned[index] && slots[index]) {
    slots[index] = Material::Clone(*slots[index]);
    owned[index] = true;
  }
  return slots[index];
}

// The override is tested by presence, not value, so one set to 0 still hides the material's value.
float Renderer::EffectiveFloat(const std::string& name) const {
  if (overrides.HasFloat(name)) return overrides.GetFloat(name);
  auto m = sharedMaterial();
  return m ? m->GetFloat(name) : 0.0f;
}

Color Renderer::EffectiveColor(const std::string& name) const {
  if (overrides.HasColor(name)) return overrides.GetColor(name);
  auto m = sharedMaterial();
  return m ? m->GetColor(name) : Color{};
}

glm::vec4 Renderer::EffectiveVector(const std::string& name) const {
  if (overrides.HasVector(name)) return overrides.GetVector(name);
  auto m = sharedMaterial();
  return m ? m->GetVector(name) : glm::vec4(0);
}

std::shared_ptr<Texture> Renderer::EffectiveTexture(const std::string& name) const {
  if (overrides.HasTexture(name)) return overrides.GetTexture(name);
  auto m = sharedMaterial();
  return m ? m->GetTexture(name) : nullptr;
}

}  // namespace Platform
