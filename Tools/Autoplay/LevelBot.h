#pragma once
// What the autoplayer asks of a level's bot: called once a frame while its level plays, it presses the
// pointer to steer the level to the result it was made for.

#include <functional>
#include <memory>
#include <string>

namespace Vorn::Autoplay {

class LevelBot {
 public:
  virtual ~LevelBot() = default;
  virtual void FrameStep() = 0;
};

/// Makes the bot of a level scene, aiming at a win or a loss.
using BotFactory = std::function<std::unique_ptr<LevelBot>(bool win)>;

/// Adapts a level's own bot class (constructible from `bool win`, with `void FrameStep()`).
template <class Bot>
BotFactory MakeBotFactory() {
  struct Adapter : LevelBot {
    explicit Adapter(bool win) : bot(win) {}
    void FrameStep() override { bot.FrameStep(); }
    Bot bot;
  };
  return [](bool win) { return std::unique_ptr<LevelBot>(std::make_unique<Adapter>(win)); };
}

}  // namespace Vorn::Autoplay
