#pragma once
// What the level loop needs of the transition's animator: the state hash of a name, starting a state on
// a layer from a normalized time, and the state a layer is playing. The calls keep the engine
// animator's names, so a scene component wrapping that animator implements this in a few lines.
#include <string>

namespace Vorn::Game::Level {

struct TransitionStateInfo {
  int shortNameHash = 0;
  float normalizedTime = 0;  // time in the state over its length; 1 once it has played through
};

class ITransitionAnimator {
 public:
  virtual ~ITransitionAnimator() = default;
  virtual int StringToHash(const std::string& stateName) const = 0;
  virtual void Play(int stateHash, int layer, float normalizedTime) = 0;
  virtual TransitionStateInfo GetCurrentAnimatorStateInfo(int layer) const = 0;
};

}  // namespace Vorn::Game::Level
