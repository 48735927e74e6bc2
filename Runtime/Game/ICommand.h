#pragma once
// A queued piece of work that belongs to one popup level: the popup service runs a level's commands
// one at a time, first in first out.

namespace Vorn::Game {

class ICommand {
 public:
  virtual ~ICommand() = default;
  virtual void SetLevel(int level) = 0;
  virtual int Level() const = 0;
  virtual void Execute() = 0;
};

}  // namespace Vorn::Game
