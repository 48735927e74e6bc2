#pragma once
// An image asset an Image can show, known by its name.

#include <string>
#include <utility>

namespace Platform {

class Sprite {
 public:
  explicit Sprite(std::string spriteName) : name_(std::move(spriteName)) {}
  const std::string& name() const { return name_; }

 private:
  std::string name_;
};

}  // namespace Platform
