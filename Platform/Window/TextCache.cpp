/*
 * Renders whole strings to GL textures and keeps them by text, pixel size and wrap width. Open
 * must succeed before Get can draw anything, and Get marks each entry it returns as used.
 * EndFrame, called once a frame, deletes what was not asked for since its last call. Uploading and
 * deleting textures need the GL context to be current.
 */
#include "Platform/Window/TextCache.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

namespace Platform::WindowDetail {

std::string TextCache::FindFont() {
  // A font chosen by the environment is returned without checking that it exists; Open then
  // reports whether it can be read.
  if (const char* chosen = std::getenv("VORN_FONT"); chosen && *chosen) return chosen;
  for (const char* candidate : {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf"}) {
    if (std::filesystem::exists(candidate)) return candidate;
  }
  return {};
}

bool TextCache::Open(const std::string& fontPath) {
  if (!TTF_WasInit() && TTF_Init() != 0) return false;
  path = fontPath;
  // Opening one size tests the file, and the font stays in the map for later use.
  return FontOf(16) != nullptr;
}

TextCache::~TextCache() {
  for (auto& [key, entry] : entries) glDeleteTextures(1, &entry.texture.texture);
  // Fonts have to be closed before TTF_Quit shuts the library down.
  for (auto& [size, font] : fonts) TTF_CloseFont(font);
  if (TTF_WasInit()) TTF_Quit();
}

TTF_Font* TextCache::FontOf(int pixelSize) {
  auto it = fonts.find(pixelSize);
  if (it != fonts.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
  // Failures are not stored, so the next request for this size tries the file again.
  if (font) fonts.emplace(pixelSize, font);
  return font;
}

const TextTexture* TextCache::Get(const std::string& text, int pixelSize, int wrapWidth) {
  // Clamped before the key is made, so sizes 300 and 256 share one entry.
  pixelSize = std::clamp(pixelSize, 4, 256);
  const Key key{text, pixelSize, wrapWidth};
  if (auto it = entries.find(key); it != entries.end()) {
    it->second.used = true;
    return &it->second.texture;
  }
  TTF_Font* font = FontOf(pixelSize);
  if (!font) return nullptr;
  const SDL_Color white{255, 255, 255, 255};
  SDL_Surface* drawn = wrapWidth > 0 ? TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, static_cast<Uint32>(wrapWidth))
                                     : TTF_RenderUTF8_Blended(font, text.c_str(), white);
  if (!drawn) return nullptr;
  // On a little-endian machine this format lies in memory as R, G, B, A bytes, which is what the
  // upload below reads.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(drawn);
  if (!rgba) return nullptr;
  Entry entry;
  entry.used = true;
  entry.texture.width = rgba->w;
  entry.texture.height = rgba->h;
  glGenTextures(1, &entry.texture.texture);
  glBindTexture(GL_TEXTURE_2D, entry.texture.texture);
  // Rows of the surface may be padded, so GL is told their length in pixels; it is set back to 0
  // afterwards because it would affect later uploads.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  // The default minifying filter needs mipmaps, and without them the texture would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  SDL_FreeSurface(rgba);
  auto [it, inserted] = entries.emplace(key, entry);
  // Map nodes do not move, so the pointer holds until EndFrame erases the entry.
  return &it->second.texture;
}

void TextCache::EndFrame() {
  for (auto it = entries.begin(); it != entries.end();) {
    if (!it->second.used) {
      glDeleteTextures(1, &it->second.texture.texture);
      it = entries.erase(it);
    } else {
      // An entry drawn in this frame survives with its mark cleared, and goes at the next EndFrame
      // unless Get asks for it in between.
      it->second.used = false;
      ++it;
    }
  }
}

}  // namespace Platform::WindowDetail
