#pragma once
// A screenshot's pixels (RGBA, top-left origin) and the colour tests the checks make on them.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Vorn::ShotCheck {

struct Image {
  int width = 0, height = 0;
  std::vector<unsigned char> rgba;
  const unsigned char* at(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

/// Reads a PNG; false when it cannot be read.
bool Load(const std::string& path, Image& image);

/// The number of distinct colours in the box (counting stops past 16).
int DistinctColours(const Image& image, int x0, int y0, int x1, int y1);

/// The pixel is `colour` (a notes colour, 0..1) under some light between `lowest` and 1.
bool LitColourMatches(const unsigned char* pixel, const nlohmann::json& colour, double lowest);

}  // namespace Vorn::ShotCheck
