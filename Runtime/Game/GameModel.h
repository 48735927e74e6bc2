#pragma once
// An empty model class kept for the game's structure; nothing uses it.

namespace Vorn::Game {

class GameModel {};

}  // namespace Vorn::Game
