// vorn_shotcheck DIR: checks the window's screenshots against their frame notes, so that a blank or
// broken draw fails. Each PNG must hold more than one colour; a level start must show one of its
// solids (the pixel under a solid's projected centre has that solid's colour, as lit); a result screen
// must show its text (the pixels inside a text's rectangle are not all one colour).

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <nlohmann/json.hpp>

namespace {

struct Image {
  int width = 0, height = 0;
  std::vector<unsigned char> rgba;
  const unsigned char* at(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

bool Load(const std::string& path, Image& image) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) return false;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return false;
  image.width = rgba->w;
  image.height = rgba->h;
  image.rgba.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(&image.rgba[static_cast<size_t>(y) * rgba->w * 4], static_cast<unsigned char*>(rgba->pixels) + y * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  }
  SDL_FreeSurface(rgba);
  return true;
}

int DistinctColours(const Image& image, int x0, int y0, int x1, int y1) {
  std::set<unsigned> seen;
  for (int y = std::max(0, y0); y < std::min(image.height, y1); ++y) {
    for (int x = std::max(0, x0); x < std::min(image.width, x1); ++x) {
      const unsigned char* p = image.at(x, y);
      seen.insert(static_cast<unsigned>(p[0]) << 16 | static_cast<unsigned>(p[1]) << 8 | p[2]);
      if (seen.size() > 16) return static_cast<int>(seen.size());
    }
  }
  return static_cast<int>(seen.size());
}

// The drawn pixel is the solid's colour under some light between 0.6 and 1 (the flat shading's range).
bool LitColourMatches(const unsigned char* pixel, const nlohmann::json& colour) {
  double factor = -1;
  for (int c = 0; c < 3; ++c) {
    const double want = colour[c].get<double>() * 255.0;
    if (want < 20) {
      if (pixel[c] > 30) return false;
      continue;
    }
    const double f = pixel[c] / want;
    if (f < 0.55 || f > 1.05) return false;
    if (factor >= 0 && std::abs(f - factor) > 0.12) return false;
    factor = f;
  }
  return true;
}

bool SolidShown(const Image& image, const nlohmann::json& notes) {
  for (const auto& solid : notes["solids"]) {
    if (solid["color"][3].get<double>() < 0.99) continue;  // see-through: blended with what is behind
    const int x = static_cast<int>(solid["x"].get<double>()), y = static_cast<int>(solid["y"].get<double>());
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
    if (LitColourMatches(image.at(x, y), solid["color"])) return true;
  }
  return false;
}

bool TextShown(const Image& image, const nlohmann::json& notes) {
  for (const auto& text : notes["texts"]) {
    const int x = static_cast<int>(text["x"].get<double>()), y = static_cast<int>(text["y"].get<double>());
    const int w = static_cast<int>(text["width"].get<double>()), h = static_cast<int>(text["height"].get<double>());
    if (DistinctColours(image, x, y, x + w, y + h) >= 2) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: vorn_shotcheck DIR\n");
    return 2;
  }
  int passed = 0, failed = 0;
  auto check = [&](bool ok, const std::string& what) {
    if (ok) {
      ++passed;
    } else {
      ++failed;
      std::printf("FAILED: %s\n", what.c_str());
    }
  };
  std::vector<std::filesystem::path> shots;
  for (const auto& entry : std::filesystem::directory_iterator(argv[1])) {
    if (entry.path().extension() == ".png") shots.push_back(entry.path());
  }
  std::sort(shots.begin(), shots.end());
  for (const auto& png : shots) {
    const std::string name = png.filename().string();
    Image image;
    nlohmann::json notes;
    std::ifstream notesFile(std::filesystem::path(png).replace_extension(".json"));
    const bool readable = Load(png.string(), image) && notesFile && (notesFile >> notes, true);
    check(readable, name + " and its notes can be read");
    if (!readable) continue;
    check(DistinctColours(image, 0, 0, image.width, image.height) > 1, name + " is not a single colour");
    if (name.find("-start-") != std::string::npos) check(SolidShown(image, notes), name + " shows the level's objects");
    if (name.find("-success-") != std::string::npos || name.find("-fail-") != std::string::npos) {
      check(TextShown(image, notes), name + " shows the result screen's text");
    }
  }
  std::printf("%d passed, %d failed\n", passed, failed);
  return failed == 0 && passed > 0 ? 0 : 1;
}
