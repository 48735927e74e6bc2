#pragma once
// A UI image: a sprite by name, a colour and how much of it is filled (radial and bar fills).

#include <algorithm>
#include <string>
#include <utility>

#include "Platform/UI/Graphic.h"

namespace Platform::UI {

class Image : public Graphic {
 public:
  Image() : Graphic(glm::vec4(1.0f)) {}

  const std::string& sprite() const { return spriteName; }
  void SetSprite(std::string name) { spriteName = std::move(name); }
  /// 0..1, clamped.
  float fillAmount() const { return fill; }
  void SetFillAmount(float value) { fill = std::clamp(value, 0.0f, 1.0f); }

 private:
  std::string spriteName;
  float fill = 1.0f;
};

}  // namespace Platform::UI
