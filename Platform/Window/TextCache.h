#pragma once
// Texts drawn by SDL2_ttf into OpenGL textures, kept while they are drawn. Right-to-left texts arrive
// already shaped and ordered, so each line is drawn as it stands.

#include <map>
#include <string>
#include <tuple>

#include "Platform/Render/Color.h"
#include "Platform/Window/Gl.h"

typedef struct _TTF_Font TTF_Font;

namespace Platform::WindowDetail {

struct TextTexture {
  GLuint texture = 0;
  int width = 0;   // pixels
  int height = 0;
};

class TextCache {
 public:
  /// Opens the font file; false when it cannot be read.
  bool Open(const std::string& fontPath);
  ~TextCache();

  /// The texture of `text` in white at `pixelSize`, wrapped at `wrapWidth` pixels (0: no wrap); empty
  /// on failure. Textures not asked for during a frame are freed at EndFrame.
  const TextTexture* Get(const std::string& text, int pixelSize, int wrapWidth);
  void EndFrame();

  /// The first font file found of those the game uses (a setting may name another).
  static std::string FindFont();

 private:
  TTF_Font* FontOf(int pixelSize);
  using Key = std::tuple<std::string, int, int>;
  struct Entry {
    TextTexture texture;
    bool used = false;
  };
  std::string path;
  std::map<int, TTF_Font*> fonts;
  std::map<Key, Entry> entries;
};

}  // namespace Platform::WindowDetail
