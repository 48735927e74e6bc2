#pragma once
// The rich-text tags of the game's texts: "<color=#RRGGBBAA>...</color>" (also #RRGGBB, #RGB and
// colour names), "<size=N>...</size>", "<b>", "<i>", "<br>" and inline sprites "<sprite=N>". Read
// into styled runs for drawing, removed for plain output, or turned into terminal colours for a
// console. Anything that is not one of these tags is kept as text.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Render/Color.h"

namespace Platform::Log {

/// A piece of text in one style: plain text, or one inline sprite, or a line break.
struct RichRun {
  std::string text;
  std::optional<Color> color;  // from the innermost open colour tag; none: the text's own colour
  std::optional<int> size;     // from the innermost open size tag (font pixels); none: the text's size
  int sprite = -1;             // an inline sprite's index; the run then has no text
  bool lineBreak = false;      // a "<br>" or "\n"; the run then has no text
};

/// The text as styled runs in reading order; empty runs are left out.
std::vector<RichRun> ParseRichText(std::string_view text);

/// The text with every rich-text tag removed; a line break tag becomes "\n".
std::string StripRichText(std::string_view text);

/// The text with colour tags as 24-bit terminal colours (and the colour reset at each closing tag);
/// other tags removed.
std::string RichTextToAnsi(std::string_view text);

}  // namespace Platform::Log
