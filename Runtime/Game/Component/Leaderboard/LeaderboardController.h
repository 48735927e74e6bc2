#pragma once
// The scrolling leaderboard: puts the player at rank 456 with the rivals above, named from the
// nicknames asset, and scrolls a set of rectangles down without end.

#include <optional>
#include <string>
#include <vector>

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Ref.h"
#include "Platform/UI/RectTransform.h"
#include "Runtime/Game/Component/Leaderboard/LeaderboardItem.h"

namespace Vorn::Game::Component::Leaderboard {

class LeaderboardController : public Platform::Component {
 public:
  static constexpr int kPlayerRank = 456;
  /// How many names the rivals are drawn from when the asset gives none.
  static constexpr int kDefaultNameCount = 456;

  // Set on the scene object.
  std::vector<Platform::Ref<LeaderboardItem>> botItems;
  Platform::Ref<LeaderboardItem> playerItem;
  /// The nicknames asset's text (empty optional: no asset).
  std::optional<std::string> nicknames;
  int increaseQueueAmount = 80;
  /// The names are built only while this is false; nothing sets it.
  bool isStringArrSet = false;
  std::vector<Platform::Ref<Platform::UI::RectTransform>> elements;
  float scrollSpeed = 100;
  float resetThreshold = -500;
  float topPosition = 500;

  /// Marks the league as set and puts the player at its rank.
  void OnCreated() override;
  /// Fills the player's row and the rivals' rows.
  void Start() override;
  /// Moves every rectangle down; one at or below the threshold goes back to the top.
  void FrameStep() override;

  int StartQueue() const { return startQueue; }
  int EndQueue() const { return endQueue; }
  const std::vector<std::string>& SplittedNicknames() const { return _splittedNicknames; }

 private:
  void SetNames();
  void FillRows();

  std::vector<std::string> _splittedNicknames;
  int startQueue = 0;
  int endQueue = 0;
};

}  // namespace Vorn::Game::Component::Leaderboard
