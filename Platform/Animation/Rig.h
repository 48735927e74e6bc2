#pragma once
// A group of procedural constraints on a rigged character, blended in by `weight` (0 off, 1 full).
// The weight is kept for whoever poses the character.

#include <algorithm>

#include "Platform/Scene/Component.h"

namespace Platform {

class Rig : public Component {
 public:
  float weight() const { return rigWeight; }
  void SetWeight(float value) { rigWeight = std::clamp(value, 0.0f, 1.0f); }

 private:
  float rigWeight = 1;
};

}  // namespace Platform
