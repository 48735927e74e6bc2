#pragma once
// A two-bone inverse-kinematics constraint (a limb reaching for `target`, bending towards `hint`),
// blended in by `weight`. Its settings are kept for whoever poses the character.

#include <algorithm>

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Ref.h"
#include "Platform/Scene/Transform.h"

namespace Platform {

class TwoBoneIk : public Component {
 public:
  float weight() const { return constraintWeight; }
  void SetWeight(float value) { constraintWeight = std::clamp(value, 0.0f, 1.0f); }

  Ref<Transform> root, mid, tip, target, hint;

 private:
  float constraintWeight = 1;
};

}  // namespace Platform
