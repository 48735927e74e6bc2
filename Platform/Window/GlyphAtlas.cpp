/*
 * Rasterises glyphs with SDL_ttf on first use and packs their coverage into one single-channel
 * texture, caching each by character and pixel size. Open has to succeed before glyphs are asked
 * for, with the GL context current. When the texture runs out of room, everything cached is
 * dropped and packing starts again, so texel coordinates handed out earlier no longer hold.
 */
#include "Platform/Window/GlyphAtlas.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

namespace Platform::WindowDetail {
namespace {

constexpr int kPadding = 1;  // texels between glyphs, so neighbours never bleed into each other

// Size in the high half, character in the low: 'A' (65) at 16 pixels gives 16 * 2^32 + 65, so two
// sizes of a character get separate entries.
std::uint64_t KeyOf(char32_t codepoint, int pixelSize) {
  return (static_cast<std::uint64_t>(pixelSize) << 32) | static_cast<std::uint64_t>(codepoint);
}

}  // namespace

std::string GlyphAtlas::FindFont() {
  if (const char* chosen = std::getenv("VORN_FONT"); chosen && *chosen) return chosen;
  for (const char* candidate : {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf"}) {
    if (std::filesystem::exists(candidate)) return candidate;
  }
  return {};
}

bool GlyphAtlas::Open(const std::string& fontPath) {
  if (!TTF_WasInit() && TTF_Init() != 0) return false;
  path = fontPath;
  if (!FontOf(16)) return false;
  glGenTextures(1, &atlas);
  glBindTexture(GL_TEXTURE_2D, atlas);
  const std::vector<unsigned char> blank(static_cast<size_t>(kSide) * kSide, 0);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSide, kSide, 0, GL_RED, GL_UNSIGNED_BYTE, blank.data());
  // Texels land on whole window pixels: nearest sampling keeps the glyphs' edges as drawn.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return true;
}

GlyphAtlas::~GlyphAtlas() {
  if (atlas) glDeleteTextures(1, &atlas);
  // Fonts have to be closed while SDL_ttf is still up, so this comes before TTF_Quit.
  for (auto& [size, font] : fonts) TTF_CloseFont(font);
  if (TTF_WasInit()) TTF_Quit();
}

TTF_Font* GlyphAtlas::FontOf(int pixelSize) {
  // Sizes outside 4 to 256 share the font at the nearest limit: 300 opens 256. A failed open is
  // not stored, so the next call tries again.
  pixelSize = std::clamp(pixelSize, 4, 256);
  auto it = fonts.find(pixelSize);
  if (it != fonts.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
  if (font) fonts.emplace(pixelSize, font);
  return font;
}

int GlyphAtlas::Ascent(int pixelSize) {
  TTF_Font* font = FontOf(pixelSize);
  return font ? TTF_FontAscent(font) : pixelSize;
}

int GlyphAtlas::LineHeight(int pixelSize) {
  TTF_Font* font = FontOf(pixelSize);
  return font ? std::max(TTF_FontHeight(font), TTF_FontLineSkip(font)) : pixelSize;
}

void GlyphAtlas::Empty() {
  glyphs.clear();
  pen = {0, 0};
  shelfHeight = 0;
  ++emptied;
}

// Shelf packing: glyphs go left to right along a shelf as tall as the tallest of them.
bool GlyphAtlas::Reserve(glm::ivec2 size, glm::ivec2& at) {
  // Refusing here, before anything can be emptied, keeps an oversized glyph from wiping the atlas.
  if (size.x + kPadding > kSide || size.y + kPadding > kSide) return false;
  // With the pen 20 texels from the right edge, a glyph 24 wide needs 25 and opens a new shelf.
  if (pen.x + size.x + kPadding > kSide) {
    pen = {0, pen.y + shelfHeight};
    shelfHeight = 0;
  }
  if (pen.y + size.y + kPadding > kSide) {
    Empty();
  }
  at = pen;
  pen.x += size.x + kPadding;
  shelfHeight = std::max(shelfHeight, size.y + kPadding);
  return true;
}

// The reference lasts only until the atlas is emptied, which a later call may do; use it or copy
// it before asking for another glyph.
const AtlasGlyph& GlyphAtlas::Glyph(char32_t codepoint, int pixelSize) {
  const std::uint64_t key = KeyOf(codepoint, pixelSize);
  if (auto it = glyphs.find(key); it != glyphs.end()) return it->second;
  AtlasGlyph glyph;
  TTF_Font* font = FontOf(pixelSize);
  const auto ch = static_cast<Uint32>(codepoint);
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  if (font && TTF_GlyphMetrics32(font, ch, &minX, &maxX, &minY, &maxY, &advance) == 0) glyph.advance = advance;
  SDL_Surface* drawn = font ? TTF_RenderGlyph32_Blended(font, ch, SDL_Color{255, 255, 255, 255}) : nullptr;
  SDL_Surface* argb = drawn ? SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
  if (drawn) SDL_FreeSurface(drawn);
  glm::ivec2 at{0};
  if (argb && argb->w > 0 && argb->h > 0 && Reserve({argb->w, argb->h}, at)) {
    // The coverage is the blended surface's alpha.
    std::vector<unsigned char> coverage(static_cast<size_t>(argb->w) * static_cast<size_t>(argb->h));
    for (int y = 0; y < argb->h; ++y) {
      // Rows are stepped by the pitch, which may exceed width * 4 bytes. The top byte of ARGB is
      // alpha, so 0x80FFFFFF gives a coverage of 128.
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const unsigned char*>(argb->pixels) +
                                                         static_cast<size_t>(y) * static_cast<size_t>(argb->pitch));
      for (int x = 0; x < argb->w; ++x) coverage[static_cast<size_t>(y * argb->w + x)] = static_cast<unsigned char>(row[x] >> 24);
    }
    glBindTexture(GL_TEXTURE_2D, atlas);
    // Coverage rows are tightly packed; under the default alignment of 4, a glyph 5 wide would be
    // read as 8 bytes per row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, argb->w, argb->h, GL_RED, GL_UNSIGNED_BYTE, coverage.data());
    glyph.size = {argb->w, argb->h};
    const float side = static_cast<float>(kSide);
    glyph.uvMin = glm::vec2(at) / side;
    glyph.uvMax = glm::vec2(at + glyph.size) / side;
  }
  if (argb) SDL_FreeSurface(argb);
  // A glyph without pixels is stored as well, so a blank or failed one is not rendered again.
  return glyphs.emplace(key, glyph).first->second;
}

}  // namespace Platform::WindowDetail
