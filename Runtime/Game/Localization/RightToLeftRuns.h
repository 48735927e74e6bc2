#pragma once
// The walk both right-to-left fixes share: line breaks become " <br> ", the text is split at spaces,
// and every run of plain words between rich-text tags goes through the language's line fix as one
// line, spaces kept. A word holding tags keeps them in place, its letters fixed piece by piece, and
// appears once. Tags and line breaks thus stay where they were typed.

#include <functional>
#include <string>

namespace Vorn::Game::Localization {

using LineFix = std::function<std::string(const std::string&)>;

/// `text` with each run between tags passed through `lineFix`.
std::string FixRightToLeftRuns(const std::string& text, const LineFix& lineFix);

/// True when the word holds one of the renderer's tags (colour, end of colour, line break, size, end
/// of size, sprite).
bool IsTagWord(const std::string& word);

}  // namespace Vorn::Game::Localization
