#pragma once
// A texture that brush strokes are painted onto (a needle's marks on a biscuit). It keeps the marks as
// points in the texture's 0..1 space; a level clears it and can ask how many marks it holds.

#include <vector>

#include <glm/glm.hpp>

#include "Platform/Scene/Component.h"

namespace Platform {

class PaintableTexture : public Component {
 public:
  /// Paints one mark at `uv` (texture space, 0..1 on both axes).
  void Paint(const glm::vec2& uv) { marks.push_back(uv); }
  /// Wipes every mark.
  void Clear() {
    marks.clear();
    ++clears;
  }

  const std::vector<glm::vec2>& Marks() const { return marks; }
  int MarkCount() const { return static_cast<int>(marks.size()); }
  /// How many times it has been wiped.
  int ClearCount() const { return clears; }

 private:
  std::vector<glm::vec2> marks;
  int clears = 0;
};

}  // namespace Platform
