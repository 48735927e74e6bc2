#pragma once
// Lays out the league page's rows around the player's own row, and can raise the player's rank with
// a short rise of the rows (nothing in the game starts the rise yet).

#include <vector>

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Ref.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/RectTransform.h"
#include "Runtime/Game/Component/Leaderboard/LeadItem.h"

namespace Vorn::Game::Component::Leaderboard {

class LeadManager;

class LeadSetter : public Platform::Component {
 public:
  /// How many rows above the player's the top row stands.
  static constexpr int kRowsAbovePlayer = 5;
  /// The player's row is at most this far from the top.
  static constexpr int kMaxPlayerIndex = 3;
  static constexpr float kRiseScale = 1.06f;

  // Set on the scene object.
  std::vector<Platform::Ref<LeadItem>> leadPool;
  /// The player's own row, drawn over the row it stands for.
  Platform::Ref<LeadItem> youLeadItem;
  int risingRange = 100;
  Platform::Ref<LeadManager> leadManager;

  const std::vector<Platform::Ref<LeadItem>>& LeadPool() const { return leadPool; }

  /// Lays the rows and the player's row out; with `fromLeadManager` false the rank also rises by
  /// `percentage` of about `risingRange` places.
  void Init(bool fromLeadManager, float percentage);

  bool IlkBeste() const { return _ilkBeste; }
  int ResultLineNum() const { return _resultLineNum; }

 private:
  void Layout();
  void Rise(float percentage);

  bool _animationPlaying = false;
  float _moveSpeed = 500;  // not read
  float _spaceBtw = 120;
  float _topListY = 300;
  float _topY = 600;
  int _riseAmount = 0;
  float _successPercentage = 0;
  int _resultLineNum = 0;
  bool _ilkBeste = false;
  std::vector<Platform::Ref<Platform::UI::RectTransform>> _kayanList;
  Platform::Tweening::Tween _youTween;
};

}  // namespace Vorn::Game::Component::Leaderboard
