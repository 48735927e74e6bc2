#pragma once
// A drawing hand (the player's or the opponent's): travels to a cell, plays its drawing clip, returns
// to rest and then gives the turn to the other side; once the game is decided it draws the closing
// stroke and ends the level.

#include <glm/glm.hpp>

#include "Levels/TicTacToe/GameStatus.h"
#include "Levels/TicTacToe/XOX_NodeData.h"
#include "Platform/Animation/Animator.h"
#include "Runtime/Game/Levels/Common/LevelBehaviour.h"

namespace Vorn::Game::Levels::ZQ::XOX {

class XOX_GameManager;
class XOX_NodeManager;

class XOX_Hand : public Common::LevelBehaviour {
 public:
  /// Seconds of the move to a cell, of the return to rest, and of the two legs of the closing stroke.
  static constexpr float kMoveDuration = 0.7f;
  static constexpr float kReturnDuration = 0.25f;
  static constexpr float kStrokeApproach = 0.25f;
  static constexpr float kStrokeDuration = 1.0f;
  /// The cross-fade into "MakeO", in seconds.
  static constexpr float kMakeOFade = 0.1f;

  XOX_GameManager* gameManager = nullptr;
  XOX_NodeManager* nodeManager = nullptr;
  Platform::Transform* handTransform = nullptr;
  Platform::Animator* handAnimator = nullptr;
  Platform::Transform* idlePosition = nullptr;
  Platform::SceneObject* pen3D = nullptr;
  GameStatus returnStatus = GameStatus::NONE;
  bool isPlayer = false;
  int handID = 0;
  glm::vec3 firstPos{0};
  glm::vec3 lastPos{0};

  void OnCreated() override;

  /// Moves to the cell at `position` and draws `shapeNumber` (0 O, 1 X); ignored while a move is under way.
  void GetPositionAndAnimation(const glm::vec3& position, int shapeNumber);
  /// The drawing clip ended (`id` is the hand id its event carries): back to rest, then ProcessEnd.
  void ReturnToIdle(int id);
  /// Sets the closing stroke of the player's hand from the line's first and last cells.
  void MakePlayerWin(const XOX_NodeData& first, const XOX_NodeData& last, int kind);
  /// The closing stroke: to firstPos, then pen down along to lastPos, then the level's end.
  void StartCelebrate();
  void ActivatePen(bool active);

  bool IsProcessing() const { return _isProcessing; }
  bool IsAnimating() const { return _isAnimating; }
  int ShapeNumber() const { return _shapeNumber; }

 private:
  void ProcessEnd(int id);

  bool _isProcessing = false;
  bool _isAnimating = false;
  glm::vec3 _movePosition{0};
  int _shapeNumber = 0;
  int XHash = 0;
  int OHash = 0;
  int IdleHash = 0;
};

}  // namespace Vorn::Game::Levels::ZQ::XOX
