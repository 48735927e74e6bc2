#pragma once
// A plain UI text: the string, its colour, font size and whether rich-text tags in it are read as
// markup.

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
  bool richText() const { return rich; }
  void SetRichText(bool value) { rich = value; }

 private:
  std::string content;
  int size = 14;
  bool rich = true;
};

}  // namespace Platform::UI
