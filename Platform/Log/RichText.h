#pragma once
// The rich-text colour tags of the game's lines ("<color=#RRGGBBAA>...</color>", also #RRGGBB and
// bold/italic/size tags): removed for plain output, or turned into terminal colours for a console.

#include <string>
#include <string_view>

namespace Platform::Log {

/// The text with every rich-text tag removed.
std::string StripRichText(std::string_view text);

/// The text with colour tags as 24-bit terminal colours (and the colour reset at each closing tag);
/// other tags removed.
std::string RichTextToAnsi(std::string_view text);

}  // namespace Platform::Log
