/*
 * Turns rich text runs into positioned glyphs and icons, with the lines centred on each other.
 * LayOutText first feeds every character and sprite to Add, which breaks lines as it goes, and
 * only then places them, because centring needs the widest line and baselines need the tallest
 * item of a line. Widths and heights come from the FontMeasures passed in, so the same measures
 * should be used for drawing.
 */
#include "Platform/Window/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Platform::WindowDetail {
namespace {

struct Item {
  char32_t codepoint = 0;
  // Below 0 the item is a character; otherwise it is the sprite's number.
  int sprite = -1;
  int pixelSize = 0;
  int width = 0;
  Color color;
  bool space() const { return sprite < 0 && (codepoint == U' ' || codepoint == U'\t'); }
};

struct Line {
  std::vector<Item> items;
  bool wrapped = false;  // begun by a break the layout made, not by the text
  int width() const {
    size_t end = items.size();
    while (end > 0 && items[end - 1].space()) --end;  // trailing spaces take no room
    int w = 0;
    for (size_t i = 0; i < end; ++i) w += items[i].width;
    return w;
  }
};

// Adds `item` to the last line, starting a new line first when it would pass `wrapWidth`: at the
// last space of the line when there is one, else before the item.
void Add(std::vector<Line>& lines, Item item, int wrapWidth) {
  Line* line = &lines.back();
  // Spaces at a wrap are dropped, but those after a break in the text itself are kept as
  // indentation.
  if (item.space() && line->wrapped && line->items.empty()) return;
  int x = 0;
  for (const Item& i : line->items) x += i.width;
  // A space never causes a break, and an item too wide for any line stays on a line of its own.
  // With width 50 and items of 10, the "e" of "ab cde" would reach 60, so "cd" moves down and the
  // lines become "ab" and "cde".
  if (wrapWidth > 0 && !item.space() && x + item.width > wrapWidth && line->width() > 0) {
    Line next;
    next.wrapped = true;
    auto lastSpace = std::find_if(line->items.rbegin(), line->items.rend(), [](const Item& i) { return i.space(); });
    if (lastSpace != line->items.rend()) {
      auto cut = lastSpace.base();  // first item after the space
      next.items.assign(cut, line->items.end());
      line->items.erase(cut, line->items.end());
    }
    while (!line->items.empty() && line->items.back().space()) line->items.pop_back();
    lines.push_back(std::move(next));
    // The push may have moved the vector's elements, so the old pointer can no longer be used.
    line = &lines.back();
  }
  line->items.push_back(item);
}

}  // namespace

int PixelSize(float fontSize, float pixelsPerUnit) {
  // Rounds to the nearest pixel and never goes below 4: 14 at 1.5 pixels a unit gives 21, and 1 at
  // 2 gives 4.
  return std::max(4, static_cast<int>(std::lround(fontSize * pixelsPerUnit)));
}

int SmallestPixelSize(std::string_view markup, int fontSize, float pixelsPerUnit) {
  int smallest = 0;
  for (const Log::RichRun& run : Log::ParseRichText(markup)) {
    if (run.lineBreak) continue;
    const int size = PixelSize(static_cast<float>(run.size.value_or(fontSize)), pixelsPerUnit);
    if (smallest == 0 || size < smallest) smallest = size;
  }
  // Still 0 when the markup holds no run other than line breaks.
  return smallest;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the length of the sequence; 0 marks a byte that cannot start
    // one. For E2 82 AC the length is 3 and the bits gather as 0x2, 0x82, 0x20AC.
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    char32_t cp = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
    bool ok = length > 0 && i + static_cast<size_t>(length) <= text.size();
    for (int k = 1; ok && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      ok = (next & 0xC0) == 0x80;
      cp = (cp << 6) | (next & 0x3F);
    }
    if (!ok || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      out.push_back(U'\uFFFD');
      // Skips one byte only, so decoding picks up again at the next valid lead byte. A text cut
      // off after E2 82 ends in two replacement characters.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<size_t>(length);
  }
  return out;
}

TextBlock LayOutText(const std::vector<Log::RichRun>& runs, int fontSize, float pixelsPerUnit, const Color& color,
                     int wrapWidth, FontMeasures& font) {
  // Starts with one line because Add works on the last one, so even an empty text has a line and a
  // height.
  std::vector<Line> lines(1);
  for (const Log::RichRun& run : runs) {
    if (run.lineBreak) {
      lines.emplace_back();
      continue;
    }
    Item item;
    item.pixelSize = PixelSize(static_cast<float>(run.size.value_or(fontSize)), pixelsPerUnit);
    // A tag's colour keeps the text's own transparency, so a fading text fades whole.
    item.color = run.color ? Color(run.color->r, run.color->g, run.color->b, run.color->a * color.a) : color;
    if (run.sprite >= 0) {
      item.sprite = run.sprite;
      item.codepoint = kIconGlyph;
      // A sprite is as wide as the font's kIconGlyph at the run's size, and wraps like a letter.
      item.width = font.Advance(kIconGlyph, item.pixelSize);
      Add(lines, item, wrapWidth);
      continue;
    }
    for (char32_t cp : DecodeUtf8(run.text)) {
      item.codepoint = cp;
      item.width = font.Advance(cp, item.pixelSize);
      Add(lines, item, wrapWidth);
    }
  }

  TextBlock block;
  const int ownSize = PixelSize(static_cast<float>(fontSize), pixelsPerUnit);
  for (const Line& line : lines) block.size.x = std::max(block.size.x, line.width());
  int top = 0;
  for (const Line& line : lines) {
    int ascent = 0, descent = 0;
    for (const Item& i : line.items) {
      ascent = std::max(ascent, font.Ascent(i.pixelSize));
      descent = std::max(descent, font.LineHeight(i.pixelSize) - font.Ascent(i.pixelSize));
    }
    // An empty line takes its height from the text's own size, so blank lines still make room.
    if (line.items.empty()) {
      ascent = font.Ascent(ownSize);
      descent = font.LineHeight(ownSize) - ascent;
    }
    // Half of the room left over, rounded down: a line of 60 in a block of 100 starts at 20.
    int x = (block.size.x - line.width()) / 2;
    for (const Item& i : line.items) {
      // Puts all items of a line on one baseline: beside an ascent of 20, an item with ascent 12
      // starts 8 pixels lower.
      const glm::ivec2 at{x, top + ascent - font.Ascent(i.pixelSize)};
      if (i.sprite >= 0) block.icons.push_back({i.sprite, at, i.width, i.color});
      // A sprite item is not a space, so it adds its kIconGlyph here as well as the icon above.
      // Spaces add nothing but still move x.
      if (!i.space()) block.glyphs.push_back({i.codepoint, i.pixelSize, at, i.color});
      x += i.width;
    }
    top += ascent + descent;
  }
  block.size.y = top;
  block.lines = static_cast<int>(lines.size());
  return block;
}

}  // namespace Platform::WindowDetail
