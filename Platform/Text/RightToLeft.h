#pragma once
// Turns one line of right-to-left text (stored in typing order) into the left-to-right order a plain
// text renderer draws, by the Unicode bidirectional algorithm; Arabic letters can also be given their
// joined contextual forms. Numbers and Latin words inside the line keep their own direction.

#include <cstddef>
#include <string>
#include <vector>

namespace Platform::Text {

/// The line in display order with Arabic letters shaped into their joined presentation forms.
std::string ShapeArabicLine(const std::string& utf8);

/// The line in display order, letters unchanged (Hebrew has no joining forms).
std::string ReorderRightToLeftLine(const std::string& utf8);

/// One drawn character of a line in display order: its text (UTF-8, shaped or mirrored as drawn) and
/// the byte offset in the typed line of the character it stands for.
struct DrawnCharacter {
  std::string text;
  std::size_t from = 0;
};

/// The line in display order, character by character, so that a caller can tell where each typed
/// character went (to put markup back around it). Joined into one text, the characters are
/// ShapeArabicLine (when `shapeArabic`) or ReorderRightToLeftLine of the line.
std::vector<DrawnCharacter> DisplayOrder(const std::string& utf8, bool shapeArabic);

}  // namespace Platform::Text
