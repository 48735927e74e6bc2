/*
 * Averages the positions of the usable sources by weight and turns the object towards that mean.
 * The list can be edited between calls, since Apply reads it afresh each time.
 */
#include "Platform/Animation/LookAtConstraint.h"

#include <algorithm>

namespace Platform {

void LookAtConstraint::SetWeight(float value) { constraintWeight = std::clamp(value, 0.0f, 1.0f); }

ConstraintSource LookAtConstraint::GetSource(int index) const {
  if (index < 0 || index >= sourceCount()) return {};
  return sources[static_cast<size_t>(index)];
}

void LookAtConstraint::SetSource(int index, const ConstraintSource& source) {
  if (index < 0) return;
  // Filler entries carry no transform, so Apply skips them.
  if (index >= sourceCount()) sources.resize(static_cast<size_t>(index) + 1);
  sources[static_cast<size_t>(index)] = source;
}

int LookAtConstraint::AddSource(const ConstraintSource& source) {
  sources.push_back(source);
  return sourceCount() - 1;
}

void LookAtConstraint::RemoveSource(int index) {
  if (index >= 0 && index < sourceCount()) sources.erase(sources.begin() + index);
}

void LookAtConstraint::Apply() {
  if (!active || constraintWeight <= 0) return;
  glm::vec3 sum(0);
  float total = 0;
  for (const auto& s : sources) {
    if (!s.sourceTransform || s.weight <= 0) continue;
    // Weights 3 and 1 at x = 0 and x = 4 sum to 4 over a total of 4, giving x = 1.
    sum += s.sourceTransform->position() * s.weight;
    total += s.weight;
  }
  if (total <= 0) return;
  Transform* t = transform();
  const glm::vec3 towards = sum / total - t->position();
  if (glm::length(towards) < 1e-6f) return;
  // LookAt replaces the rotation, so the starting one is saved first for a partial blend.
  const glm::quat from = t->rotation();
  t->LookAt(sum / total);
  if (constraintWeight < 1) t->SetRotation(glm::slerp(from, t->rotation(), constraintWeight));
}

}  // namespace Platform
