#pragma once
// Turns its object so that its forward axis points at the weighted mean of its sources, blended
// by `weight`, after the frame's late updates (while `constraintActive`).

#include <vector>

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Ref.h"
#include "Platform/Scene/Transform.h"

namespace Platform {

struct ConstraintSource {
  Ref<Transform> sourceTransform;
  float weight = 1;
};

class LookAtConstraint : public Component {
 public:
  float weight() const { return constraintWeight; }
  void SetWeight(float value);
  bool constraintActive() const { return active; }
  void SetConstraintActive(bool value) { active = value; }

  int sourceCount() const { return static_cast<int>(sources.size()); }
  ConstraintSource GetSource(int index) const;
  /// Replaces source `index`, adding empty ones before it when the list is shorter.
  void SetSource(int index, const ConstraintSource& source);
  int AddSource(const ConstraintSource& source);
  void RemoveSource(int index);

  /// Applies the constraint now (the frame loop does it after the late updates).
  void Apply();
  void LateFrameStep() override { Apply(); }

 private:
  std::vector<ConstraintSource> sources;
  float constraintWeight = 1;
  bool active = true;
};

}  // namespace Platform
