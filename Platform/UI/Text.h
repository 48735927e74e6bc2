#pragma once
// A UI text: the string, its colour and font size, and whether its tags are read as rich text (off
// until switched on).

#include <string>
#include <utility>

#include "Platform/UI/Graphic.h"

namespace Platform::UI {

class Text : public Graphic {
 public:
  Text() : Graphic(glm::vec4(0.196f, 0.196f, 0.196f, 1.0f)) {}

  const std::string& text() const { return content; }
  void SetText(std::string value) { content = std::move(value); }
  int fontSize() const { return size; }
  void SetFontSize(int value) { size = value; }
  bool supportRichText() const { return richText; }
  void SetSupportRichText(bool value) { richText = value; }

 private:
  std::string content;
  int size = 14;
  bool richText = false;
};

}  // namespace Platform::UI
