#pragma once
// The ids of the computer runners the doll shoots in one red phase.

#include <vector>

namespace Vorn::Game::Levels::RedGreenLight {

struct Shootable {
  std::vector<int> indexes;
};

}  // namespace Vorn::Game::Levels::RedGreenLight
