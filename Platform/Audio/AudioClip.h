#pragma once
// A sound asset: a name and a length in seconds. Sources share clips through shared pointers.

#include <memory>
#include <string>
#include <utility>

namespace Platform {

struct AudioClip {
  std::string name;
  float length = 0;  // seconds

  static std::shared_ptr<AudioClip> Create(std::string name, float lengthSeconds) {
    return std::make_shared<AudioClip>(AudioClip{std::move(name), lengthSeconds});
  }
};

}  // namespace Platform
