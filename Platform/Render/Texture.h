#pragma once
// An image asset as materials and sprites refer to it: a name and a pixel size. Shared by pointer.

#include <memory>
#include <string>
#include <utility>

namespace Platform {

struct Texture {
  std::string name;
  int width = 0;
  int height = 0;

  static std::shared_ptr<Texture> Create(std::string name, int width = 0, int height = 0) {
    return std::make_shared<Texture>(Texture{std::move(name), width, height});
  }
};

}  // namespace Platform
