#pragma once
// The clicker level writes every line straight to the engine's error log, whatever the game's logging
// switch says.

#include <string_view>

#include "Platform/Log/Log.h"

namespace Vorn::Game::Levels::Banana {

inline void ClickerLog(std::string_view line) { Platform::Log::Error(line); }

}  // namespace Vorn::Game::Levels::Banana
