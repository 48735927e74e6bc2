#pragma once
// A text placed in the 3D scene (a sign, a label over an object): its string and whether rich-text
// tags in it are read as markup.

#include <string>
#include <utility>

#include "Platform/Scene/Component.h"

namespace Platform {

class WorldText : public Component {
 public:
  const std::string& text() const { return content; }
  void SetText(std::string value) { content = std::move(value); }
  bool richText() const { return rich; }
  void SetRichText(bool value) { rich = value; }

 private:
  std::string content;
  bool rich = true;
};

}  // namespace Platform
