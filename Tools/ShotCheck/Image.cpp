/*
 * Decodes an image file into tightly packed RGBA bytes and judges colours on them. Load fills the
 * Image that DistinctColours scans, while LitColourMatches needs just a pointer to one pixel.
 */
#include "Tools/ShotCheck/Image.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

namespace Vorn::ShotCheck {

bool Load(const std::string& path, Image& image) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) return false;
  // On a little-endian machine this packed format lies in memory as R, G, B, A, the order the
  // colour tests index.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return false;
  image.width = rgba->w;
  image.height = rgba->h;
  image.rgba.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
  for (int y = 0; y < rgba->h; ++y) {
    // Surface rows may end in padding, so the source steps by pitch and the target by width * 4.
    std::memcpy(&image.rgba[static_cast<size_t>(y) * rgba->w * 4], static_cast<unsigned char*>(rgba->pixels) + y * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  }
  SDL_FreeSurface(rgba);
  return true;
}

int DistinctColours(const Image& image, int x0, int y0, int x1, int y1) {
  std::set<unsigned> seen;
  // Clamping lets the box overhang the image; no overlap gives 0.
  for (int y = std::max(0, y0); y < std::min(image.height, y1); ++y) {
    for (int x = std::max(0, x0); x < std::min(image.width, x1); ++x) {
      const unsigned char* p = image.at(x, y);
      seen.insert(static_cast<unsigned>(p[0]) << 16 | static_cast<unsigned>(p[1]) << 8 | p[2]);
      if (seen.size() > 16) return static_cast<int>(seen.size());
    }
  }
  return static_cast<int>(seen.size());
}

// Flat shading's light runs 0.6..1; a dark channel is only checked to stay dark.
bool LitColourMatches(const unsigned char* pixel, const nlohmann::json& colour, double lowest) {
  double factor = -1;
  for (int c = 0; c < 3; ++c) {
    const double want = colour[c].get<double>() * 255.0;
    if (want < 20) {
      if (pixel[c] > 30) return false;
      continue;
    }
    // For colour 0.8, want is 204 and a pixel value of 153 gives 0.75; neighbouring bright
    // channels must roughly agree, or the hue differs.
    const double f = pixel[c] / want;
    if (f < lowest || f > 1.05) return false;
    if (factor >= 0 && std::abs(f - factor) > 0.12) return false;
    factor = f;
  }
  return true;
}

}  // namespace Vorn::ShotCheck
