#pragma once
// The two hands of the rock-paper-scissors level: draws the opponent's shape and sets both hand
// animators to show a bout (the shapes and who won), then shakes them.

#include <random>
#include <type_traits>
#include <vector>

#include "Levels/RockPaperScissors/RPSHandState.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Random/Random.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Ref.h"
#include "Runtime/Game/Levels/Common/LevelBehaviour.h"

namespace Vorn::Game::Levels::RockPaper {

class HandController : public Common::LevelBehaviour {
 public:
  static constexpr float kShakeFade = 0.1f;

  HandController();

  /// A value of enumeration T other than its first, at random (a generator made for the call). The
  /// values are those of `values`, in declaration order.
  template <class T>
  static T GetRandomEnemyHandStateValue(const std::vector<T>& values) {
    if (values.size() < 2) return values.empty() ? T{} : values.front();
    Platform::Random::Generator generator = Platform::Random::Fresh();
    std::uniform_int_distribution<int> pick(1, static_cast<int>(values.size()) - 1);
    return values[static_cast<size_t>(pick(generator))];
  }

  /// Plays a bout with the player's shape: draws the opponent's, sets both animators and shakes the
  /// hands. Returns the opponent's shape.
  RPSHandState PlayBout(RPSHandState me);

  Platform::Ref<Platform::SceneObject> handMe;
  Platform::Ref<Platform::SceneObject> handEnemy;
  Platform::Ref<Platform::Animator> handMeAnimator;
  Platform::Ref<Platform::Animator> handEnemyAnimator;

 private:
  void Show(Platform::Animator* animator, RPSHandState shape, int win) const;

  int _shakeAnimStateHash;
  int rPSAnimStateHash;
  int winAnimStateHash;
};

}  // namespace Vorn::Game::Levels::RockPaper
