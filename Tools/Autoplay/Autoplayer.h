#pragma once
// Plays the game by itself: while a level plays, its bot steers it to the chosen result; on a result
// screen it writes one line (level number, scene, result, gold, survivors) and presses next, so the
// configured level order is played from the current level on. It reads the game's state and presses
// the pointer only, as a player would.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Tools/Autoplay/LevelBot.h"

namespace Vorn::Autoplay {

class Autoplayer {
 public:
  using LineSink = std::function<void(const std::string&)>;

  Autoplayer(bool win, LineSink sink);

  /// The bot of a level scene (scene name as in the level list).
  void AddBot(const std::string& sceneName, BotFactory factory);
  /// Every level bot of the game.
  void AddAllBots();
  /// The level scenes that have a bot, with their bots, in the order of the game's level list.
  static std::vector<std::pair<std::string, BotFactory>> AllBots();

  /// Called once a frame, at the update stage.
  void FrameStep();

  int LevelsPlayed() const { return played; }
  /// True once the game is stuck on a level it cannot load (nothing more to play).
  bool Stuck() const { return stuck; }

 private:
  void OnLevelScene(const std::string& sceneName);
  void OnResult(bool success);

  bool win;
  LineSink sink;
  std::map<std::string, BotFactory> factories;
  std::unique_ptr<LevelBot> bot;
  std::string playing;       // the level scene the bot plays, empty between levels
  std::string missingBot;    // a level scene with no bot, reported once
  int levelNumber = 0;       // CurrentLevel when the level started
  bool resultWritten = false;
  int played = 0;
  int pressWait = 0;         // frames to wait before pressing next again
  int transitionFrames = 0;  // frames the transition has been up
  bool stuck = false;
  static constexpr int kStuckFrames = 600;  // ten seconds at 60 frames a second
};

}  // namespace Vorn::Autoplay
