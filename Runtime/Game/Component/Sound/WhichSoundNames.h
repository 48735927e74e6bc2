#pragma once
// The text form of sound ids, as the sound data file writes them ("CoinArrive").

#include <optional>
#include <string_view>

#include "Runtime/Game/Component/Sound/WhichSound.h"

namespace Vorn::Game::Component::Sound {

/// The id's name; "" for a value outside the list.
std::string_view ToString(WhichSound sound);
/// The id of that name; empty for an unknown name.
std::optional<WhichSound> ParseWhichSound(std::string_view name);

}  // namespace Vorn::Game::Component::Sound
