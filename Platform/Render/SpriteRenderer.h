#pragma once
// A renderer of a flat image in the world, tinted by a colour (white by default).

#include "Platform/Render/Color.h"
#include "Platform/Render/Renderer.h"

namespace Platform {

class SpriteRenderer : public Renderer {
 public:
  Color color() const { return tint; }
  void SetColor(const Color& value) { tint = value; }

 private:
  Color tint = Color::white();
};

}  // namespace Platform
