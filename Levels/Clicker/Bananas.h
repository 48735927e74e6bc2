#pragma once
// The clicker level's bananas, as the scope hands them to its managers.

#include <vector>

#include "Levels/Clicker/Banana.h"
#include "Platform/Scene/Ref.h"

namespace Vorn::Game::Levels::Banana {

using Bananas = std::vector<Platform::Ref<Banana>>;

}  // namespace Vorn::Game::Levels::Banana
