#pragma once
// The stall's clown targets: two chains, each keeping one clown sliding across at a time, with a
// short gap after every slide or hit. Frozen once the play is over.

#include <cstddef>
#include <optional>
#include <unordered_map>
#include <vector>

#include "Levels/Duck/Clowns.h"
#include "Platform/Scene/Ref.h"
#include "Platform/Scene/Transform.h"
#include "Runtime/Game/Levels/Common/LevelBehaviour.h"

namespace Vorn::Game::Levels::Duck {

class DuckClownController : public Common::LevelBehaviour {
 public:
  static constexpr float kSlideTime = 3.0f;
  static constexpr float kRespawnDelay = 0.5f;
  static constexpr float kSecondChainMinDelay = 0.5f;
  static constexpr float kSecondChainMaxDelay = 0.8f;

  // Scene values: at least two clowns.
  std::vector<Clowns> clowns;

  /// Builds the lookup, starts both chains and subscribes.
  void OnCreated() override;

  void SetDictionary();
  /// Sends a free clown across the stall (nothing once the play is over, or when none is free).
  void AnimateClown();
  /// Puts the clown at the start of its slide, shown and active.
  void ResetClown(Clowns& clown);
  /// Stops and hides the clown; the next one of its chain follows after 0.5 s.
  void CloseAnimatedClown(Clowns& clown);
  void OnClownHit(Platform::Ref<Platform::Transform> hit);
  void LevelCompleted(bool isSucc);
  /// Stops every slide where it is.
  void CloseTweens();
  void SetSubscriptions();
  void SetUnSubscriptions();
  void Dispose() override;

  bool IsLevelCompleted() const { return isLevelCompleted; }
  /// Number of clowns on the stall now.
  int ActiveCount() const;

 private:
  std::optional<std::size_t> PickFreeClown() const;

  std::unordered_map<const Platform::Transform*, std::size_t> clownDictionary;
  bool isLevelCompleted = false;
  bool subscribed = false;
};

}  // namespace Vorn::Game::Levels::Duck
