#pragma once
// Turns one line of right-to-left text (stored in typing order) into the left-to-right order a plain
// text renderer draws, by the Unicode bidirectional algorithm; Arabic letters can also be given their
// joined contextual forms. Numbers and Latin words inside the line keep their own direction.

#include <string>

namespace Platform::Text {

/// The line in display order with Arabic letters shaped into their joined presentation forms.
std::string ShapeArabicLine(const std::string& utf8);

/// The line in display order, letters unchanged (Hebrew has no joining forms).
std::string ReorderRightToLeftLine(const std::string& utf8);

}  // namespace Platform::Text
