#pragma once
// The walk both right-to-left fixes share. Line breaks (typed, or the tag "<br>") split the text into
// lines, each shown as " <br> " between them; each line is put into display order once, as a whole, by
// the language's line fix, so its words read right to left across the tags too. The renderer's tags
// are taken out before and put back after: a colour or size tag around the characters it held (split
// where the reordering parts them), a sprite where its place in the line went.

#include <functional>
#include <string>
#include <vector>

#include "Platform/Text/RightToLeft.h"

namespace Vorn::Game::Localization {

/// One line in display order, character by character, with where each character was typed.
using LineFix = std::function<std::vector<Platform::Text::DrawnCharacter>(const std::string&)>;

/// `text` in display order, line by line, with its tags kept around their own characters.
std::string FixRightToLeftRuns(const std::string& text, const LineFix& lineFix);

}  // namespace Vorn::Game::Localization
