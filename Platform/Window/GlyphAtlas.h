#pragma once
// The glyphs of the window's texts, drawn once by SDL2_ttf at each pixel size they are asked for and
// packed into one OpenGL texture (one byte of coverage a texel), so every text of a frame is drawn
// from it in the same call. A glyph's texels match window pixels one to one, which keeps texts crisp.
// When the texture is full it is emptied and refilled by what is asked for next.

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

#include <glm/vec2.hpp>

#include "Platform/Window/Gl.h"
#include "Platform/Window/TextLayout.h"

typedef struct _TTF_Font TTF_Font;

namespace Platform::WindowDetail {

struct AtlasGlyph {
  glm::vec2 uvMin{0}, uvMax{0};  // in the texture, top-left and bottom-right
  glm::ivec2 size{0};            // pixels; zero for a glyph that draws nothing
  int advance = 0;
};

class GlyphAtlas : public FontMeasures {
 public:
  GlyphAtlas() = default;
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;
  ~GlyphAtlas() override;

  /// Opens the font file and makes the texture; false when the font cannot be read.
  bool Open(const std::string& fontPath);

  /// The glyph of `codepoint` at `pixelSize`, drawn into the texture if it is not there yet.
  const AtlasGlyph& Glyph(char32_t codepoint, int pixelSize);
  GLuint texture() const { return atlas; }
  /// Counts the times the texture was emptied: glyphs looked up before a change are stale.
  int generation() const { return emptied; }

  int Advance(char32_t codepoint, int pixelSize) override { return Glyph(codepoint, pixelSize).advance; }
  int Ascent(int pixelSize) override;
  int LineHeight(int pixelSize) override;

  /// The first font file found of those the game uses (a setting may name another).
  static std::string FindFont();

  static constexpr int kSide = 2048;  // texels

 private:
  TTF_Font* FontOf(int pixelSize);
  void Empty();
  bool Reserve(glm::ivec2 size, glm::ivec2& at);

  std::string path;
  std::map<int, TTF_Font*> fonts;
  std::unordered_map<std::uint64_t, AtlasGlyph> glyphs;  // key: pixel size and code point
  GLuint atlas = 0;
  glm::ivec2 pen{0};  // the free corner of the current shelf
  int shelfHeight = 0;
  int emptied = 0;
};

}  // namespace Platform::WindowDetail
