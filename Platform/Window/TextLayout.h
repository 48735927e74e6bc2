#pragma once
// Lays out a rich text in window pixels: each character as a glyph of a font pixel size at a whole
// pixel position, an inline sprite as a small round icon (a glyph of its own), lines broken at spaces
// to fit a width and centred. Needs only the font's measures, so it runs without OpenGL.

#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "Platform/Log/RichText.h"
#include "Platform/Render/Color.h"

namespace Platform::WindowDetail {

/// The measures of the font the texts are drawn in, in window pixels at a pixel size.
class FontMeasures {
 public:
  virtual ~FontMeasures() = default;
  /// How far the pen moves after `codepoint`.
  virtual int Advance(char32_t codepoint, int pixelSize) = 0;
  /// From the top of a line to its baseline.
  virtual int Ascent(int pixelSize) = 0;
  /// From one line's top to the next one's.
  virtual int LineHeight(int pixelSize) = 0;
};

struct PlacedGlyph {
  char32_t codepoint = 0;
  int pixelSize = 0;
  glm::ivec2 at{0};  // top-left of the glyph's line box, from the block's top-left, y down
  Color color;
};

/// The glyph an inline sprite is drawn as: we have no sprite pictures, and a dot reads as an icon.
inline constexpr char32_t kIconGlyph = U'\u25CF';

/// Where an inline sprite went; its glyph is among the block's glyphs too.
struct PlacedIcon {
  int sprite = -1;
  glm::ivec2 at{0};  // as for glyphs
  int width = 0;     // pixels
  Color color;
};

struct TextBlock {
  std::vector<PlacedGlyph> glyphs;
  std::vector<PlacedIcon> icons;
  glm::ivec2 size{0};  // the block's width and height
  int lines = 0;
};

/// Window pixels per game screen pixel for texts in a `drawable`-pixel window showing a `screen`-pixel
/// game screen: the scale texts are laid out at (the height's, as the screen keeps its aspect).
inline float TextPixelsPerUnit(glm::ivec2 drawable, glm::vec2 screen) {
  return screen.y > 0 ? static_cast<float>(drawable.y) / screen.y : 1.0f;
}

/// The window pixel size of a font size given in game screen pixels (at least 4).
int PixelSize(float fontSize, float pixelsPerUnit);

/// The smallest window pixel size any character of `markup` is drawn at (size tags included): the
/// figure the frame notes record for a text drawn at `fontSize` game pixels. 0 when nothing is drawn.
int SmallestPixelSize(std::string_view markup, int fontSize, float pixelsPerUnit);

/// Lays out `runs` of a text whose own size is `fontSize` game pixels and colour `color`, at
/// `pixelsPerUnit` window pixels per game pixel, breaking lines longer than `wrapWidth` pixels.
TextBlock LayOutText(const std::vector<Log::RichRun>& runs, int fontSize, float pixelsPerUnit, const Color& color,
                     int wrapWidth, FontMeasures& font);

/// The code points of UTF-8 text; a malformed byte reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace Platform::WindowDetail
