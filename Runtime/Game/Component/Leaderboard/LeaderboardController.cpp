/*
 * Resets the shared rank, fills one row for the player and one for each rival above, and moves a
 * separate list of rectangles every frame. OnCreated has to run before Start, since FillRows takes
 * the rank from the shared data. The names must also be built before the rows are filled, because
 * each row looks its name up by rank number.
 */
#include "Runtime/Game/Component/Leaderboard/LeaderboardController.h"

#include <limits>

#include "Platform/Scene/SceneObject.h"
#include "Platform/Time/Time.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Game/Component/Leaderboard/LeadManager.h"
#include "Runtime/Game/Component/Leaderboard/Nicknames.h"
#include "Runtime/Utils/ArrayUtils.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::Game::Component::Leaderboard {

using Utils::VornLogger;

void LeaderboardController::OnCreated() {
  auto& data = Data::DataView::Data();
  data.LeaderboardDataIsSet = true;
  data.LigSiram = kPlayerRank;
}

void LeaderboardController::Start() {
  if (!isStringArrSet) SetNames();
  FillRows();
}

// Without a text the list stays at 456 empty names, so the rows still get their numbers but blank
// names.
void LeaderboardController::SetNames() {
  _splittedNicknames.assign(kDefaultNameCount, "");
  if (!nicknames || nicknames->empty()) return;
  _splittedNicknames = Nicknames::Split(*nicknames);
  Utils::ArrayUtils::ShuffleArray(_splittedNicknames);
  for (const auto& name : _splittedNicknames) VornLogger::Log(name);
}

void LeaderboardController::FillRows() {
  const int rank = Data::DataView::Data().LigSiram;
  startQueue = rank;
  const long long end = static_cast<long long>(rank) - increaseQueueAmount;
  // With rank 456 and the default amount this is 376; it never goes below 1.
  endQueue = end < 2 ? 1 : static_cast<int>(std::min<long long>(end, std::numeric_limits<int>::max()));
  if (auto* player = playerItem.get()) player->SetItem(rank, LeadManager::kPlayerName);
  VornLogger::Log("Rank " + std::to_string(rank) + ", names " + std::to_string(_splittedNicknames.size()));
  for (size_t i = 0; i < botItems.size(); ++i) {
    auto* row = botItems[i].get();
    if (!row) continue;
    const long long number = static_cast<long long>(rank) - 1 - static_cast<long long>(i);
    // More rows than ranks above the player: the rows without a rank are not shown.
    if (number < 1) {
      row->sceneObject()->SetActive(false);
      continue;
    }
    // The rank itself is the index: the first row shows 455 and takes entry 455, and a list too
    // short for that leaves the name blank.
    row->SetItem(static_cast<int>(number), Nicknames::At(_splittedNicknames, number));
  }
}

void LeaderboardController::FrameStep() {
  const float step = scrollSpeed * Platform::Time::deltaTime();
  for (const auto& element : elements) {
    auto* rect = element.get();
    if (!rect) continue;
    auto position = rect->anchoredPosition();
    position.y -= step;
    // The rectangle lands exactly on the top position, so any distance it went past the threshold
    // is dropped.
    if (position.y <= resetThreshold) position.y = topPosition;
    rect->SetAnchoredPosition(position);
  }
}

}  // namespace Vorn::Game::Component::Leaderboard
