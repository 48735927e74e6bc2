#pragma once
// The player on the bridge: jumps to the tile it is sent to, lands safely or breaks through, walks off
// to the success point after the last row, and falls when the clock runs out. The model is the first
// child: looks and turns apply to it, moves to this object.

#include <functional>
#include <optional>

#include "Levels/Glass/GlassPlatform.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Async/CancellationSource.h"
#include "Platform/Async/Task.h"
#include "Platform/Render/ParticleSystem.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Ref.h"
#include "Runtime/Game/Component/Sound/WhichSound.h"
#include "Runtime/Game/Levels/Common/LevelBehaviour.h"

namespace Vorn::Game::Levels::Glass {

class GlassPlayerController : public Common::LevelBehaviour {
 public:
  static constexpr float kLookDuration = 0.3f;
  static constexpr float kJumpDuration = 0.75f;
  static constexpr float kSuccessLookDuration = 0.15f;
  static constexpr float kFallDepth = -10.0f;
  static constexpr float kFailFallDuration = 2.0f;
  static constexpr float kForcedFallDuration = 3.0f;
  static constexpr float kCrossFade = 0.1f;

  static inline const int player_Stand = Platform::Animator::StringToHash("Idle");
  static inline const int player_Jump = Platform::Animator::StringToHash("Jump");
  static inline const int player_Falling = Platform::Animator::StringToHash("Falling");
  static inline const int player_Dancing = Platform::Animator::StringToHash("Dancing");

  Platform::Ref<Platform::SceneObject> brokenGlass;  // shards, hidden at start
  int playerCurrentPlatformID = -2;
  Platform::Ref<Platform::ParticleSystem> platformExplode;
  Platform::Ref<Platform::ParticleSystem> successConfetti;
  Platform::Ref<Platform::ParticleSystem> jumpParticle;
  Platform::Ref<Platform::Animator> playerAnimator;
  Platform::Ref<Platform::Transform> successPoint;  // beyond the bridge
  std::optional<Platform::Async::CancellationSource> cts;  // of the time-out wait
  bool canPlayerJump = true;
  bool isPlayerJumping = false;
  Platform::Ref<GlassPlatform> currentPlatform;  // tile of the last jump

  /// Stands idle, resets the tile index, makes the wait's cancellation source and listens for the time-out.
  void Init();
  /// Jumps to `tile`'s stand point while the player may jump.
  void PlayerJump(GlassPlatform* tile);
  /// A landing on a holding tile; `isLastGlass` walks on to the success point.
  void LandAnimationSuccess(bool isLastGlass);
  /// After the last row: turns to the success point, reports the win and walks there.
  void JumpSuccessPlatform();
  void SuccessDance();
  /// A landing on a breaking tile: the tile breaks and the player falls.
  void LandAnimationFail();
  /// Calls off a pending time-out wait.
  void CancelWaiting();
  /// The clock ran out: fall now, or once the running jump has landed.
  void TimeFinished();
  /// Ends once `condition` holds, checked every frame at the update stage; ends cancelled (and logs)
  /// when `token` is cancelled first.
  Platform::Async::Task<> WaitForCondition(std::function<bool()> condition, Platform::Async::CancellationToken token);
  /// The time-out's fall: the tile under the player breaks.
  void ForcedFall();
  void Dispose() override;

  int GetCurrentPlatformID() const { return playerCurrentPlatformID; }
  bool CanPlayerJump() const { return canPlayerJump; }
  bool IsPlayerJumping() const { return isPlayerJumping; }
  /// The clock has run out during this play.
  bool IsTimeFinished() const { return timeFinished; }

 private:
  Platform::Transform* Model() const;
  static void PlaySound(::Vorn::Game::Component::Sound::WhichSound which);

  bool timeFinished = false;
  bool subscribed = false;
};

}  // namespace Vorn::Game::Levels::Glass
