// vorn_shotcheck DIR: checks the window's screenshots against their frame notes, so that a blank or
// broken draw fails. Each PNG must hold more than one colour; a level start must show one of the
// level's own objects (the pixel under a solid's projected centre, or a UI element's centre, has its
// colour); a result screen must show its text (the pixels inside a text's rectangle are not all one
// colour).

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

// The drawn pixel is the colour under some light between `lowest` and 1 (flat shading's range is 0.6..1).
bool LitColourMatches(const unsigned char* pixel, const nlohmann::json& colour, double lowest) {
  double factor = -1;
  for (int c = 0; c < 3; ++c) {
    const double want = colour[c].get<double>() * 255.0;
    if (want < 20) {
      if (pixel[c] > 30) return false;
      continue;
    }
    const double f = pixel[c] / want;
    if (f < lowest || f > 1.05) return false;
    if (factor >= 0 && std::abs(f - factor) > 0.12) return false;
    factor = f;
  }
  return true;
}

// Items of the level's own scene, not the game scene or the first scene around it.
bool OfLevel(const nlohmann::json& item) {
  const std::string scene = item.value("scene", "");
  return !scene.empty() && scene != "GameScene" && scene != "FirstScene";
}

bool Inside(const nlohmann::json& rect, double x, double y) {
  const double left = rect["x"].get<double>(), top = rect["y"].get<double>();
  return x >= left && y >= top && x < left + rect["width"].get<double>() && y < top + rect["height"].get<double>();
}

// True when an opaque UI rectangle drawn after `from` (or any, for a solid: from = -1) covers the point.
bool Covered(const nlohmann::json& notes, double x, double y, int from) {
  const auto& rects = notes["rects"];
  for (int i = from + 1; i < static_cast<int>(rects.size()); ++i) {
    if (rects[i]["color"][3].get<double>() > 0.5 && Inside(rects[i], x, y)) return true;
  }
  return false;
}

bool Shows(const Image& image, const nlohmann::json& item, double x, double y, double lowest) {
  if (item["color"][3].get<double>() < 0.99) return false;  // see-through: blended with what is behind
  const int px = static_cast<int>(x), py = static_cast<int>(y);
  if (px < 0 || py < 0 || px >= image.width || py >= image.height) return false;
  return LitColourMatches(image.at(px, py), item["color"], lowest);
}

// One of the level's objects shows: the pixel under a solid's projected centre has its colour as lit,
// or the pixel under a UI element's centre has its colour, where nothing drawn later covers it.
bool LevelShown(const Image& image, const nlohmann::json& notes) {
  for (const auto& solid : notes["solids"]) {
    const double x = solid["x"].get<double>(), y = solid["y"].get<double>();
    if (OfLevel(solid) && !Covered(notes, x, y, -1) && Shows(image, solid, x, y, 0.55)) return true;
  }
  const auto& rects = notes["rects"];
  for (int i = 0; i < static_cast<int>(rects.size()); ++i) {
    const auto& rect = rects[i];
    const double x = rect["x"].get<double>() + rect["width"].get<double>() / 2;
    const double y = rect["y"].get<double>() + rect["height"].get<double>() / 2;
    if (OfLevel(rect) && !Covered(notes, x, y, i) && Shows(image, rect, x, y, 0.95)) return true;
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
    if (name.find("-start-") != std::string::npos) check(LevelShown(image, notes), name + " shows the level's objects");
    if (name.find("-success-") != std::string::npos || name.find("-fail-") != std::string::npos) {
      check(TextShown(image, notes), name + " shows the result screen's text");
    }
  }
  std::printf("%d passed, %d failed\n", passed, failed);
  return failed == 0 && passed > 0 ? 0 : 1;
}
