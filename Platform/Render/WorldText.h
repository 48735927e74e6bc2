#pragma once
// A text placed in the 3D scene (a sign, a label over an object): its string and whether its tags
// are read as rich text (off until switched on), as a UI text has.

#include <string>
#include <utility>

#include "Platform/Scene/Component.h"

namespace Platform {

class WorldText : public Component {
 public:
  const std::string& text() const { return content; }
  void SetText(std::string value) { content = std::move(value); }
  bool supportRichText() const { return richText; }
  void SetSupportRichText(bool value) { richText = value; }

 private:
  std::string content;
  bool richText = false;
};

}  // namespace Platform
