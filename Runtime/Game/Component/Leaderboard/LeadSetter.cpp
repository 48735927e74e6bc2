/*
 * Stacks the league rows at a fixed spacing with the player's own row over one of them, and can
 * then lower the stored rank and renumber the rows. Init is the way in: Layout runs on every call,
 * Rise only when the call does not come from the manager. Both work from the shared LigSiram,
 * which Rise also writes.
 */
#include "Runtime/Game/Component/Leaderboard/LeadSetter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Platform/Random/Random.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Transform.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Game/Component/Leaderboard/LeadManager.h"
#include "Runtime/Game/Component/Leaderboard/Nicknames.h"

namespace Vorn::Game::Component::Leaderboard {

namespace {

void SetY(Platform::UI::RectTransform* rect, float y) {
  if (rect) rect->SetAnchoredPosition({rect->anchoredPosition().x, y});
}

}  // namespace

void LeadSetter::Init(bool fromLeadManager, float percentage) {
  if (_youTween.IsActive()) _youTween.Kill();
  _successPercentage = percentage;
  _animationPlaying = false;
  Layout();
  if (!fromLeadManager) Rise(percentage);
}

void LeadSetter::Layout() {
  // The manager has to fill the rows first, because the player's row further down copies the line
  // number of the row it covers.
  if (auto* manager = leadManager.get()) manager->PlaceYouInLBoard(leadPool, true);
  if (leadPool.empty()) return;

  const int rank = Data::DataView::Data().LigSiram;
  const int last = static_cast<int>(leadPool.size()) - 1;
  // With the default distances and four or more rows, rank 456 gives p = 3: the top row lands at
  // 600 - 240 = 360 and row 3 at 0.
  const int p = std::clamp(std::min(rank, kMaxPlayerIndex), 0, last);
  for (size_t i = 0; i < leadPool.size(); ++i) {
    auto* row = leadPool[i].get();
    if (!row) continue;
    row->sceneObject()->SetActive(true);
    SetY(row->RectTra(), _topY - _spaceBtw * static_cast<float>(i) - _spaceBtw * static_cast<float>(kRowsAbovePlayer - p));
    row->CloseYou();
  }
  // Near the top of the league the stack would hang too low: rank 1 gives p = 1 and a first row at
  // 600 - 480 = 120, so the rows start at 300 instead.
  auto* first = leadPool.front().get();
  if (first && first->RectTra() && first->RectTra()->anchoredPosition().y <= _topListY) {
    for (size_t i = 0; i < leadPool.size(); ++i) {
      if (auto* row = leadPool[i].get()) SetY(row->RectTra(), _topListY - _spaceBtw * static_cast<float>(i));
    }
  }

  auto* playerRow = leadPool[static_cast<size_t>(p)].get();
  if (auto* you = youLeadItem.get(); you && playerRow) {
    you->Init(std::max(0, playerRow->LineNum()), LeadManager::kPlayerName, true, true);
    // Hidden so that the two rows do not overlap; the next layout activates it again.
    playerRow->sceneObject()->SetActive(false);
    you->transform()->SetLocalScale(glm::vec3(1.0f));
    if (you->RectTra() && playerRow->RectTra()) you->RectTra()->SetAnchoredPosition(playerRow->RectTra()->anchoredPosition());
    you->SetNickname(LeadManager::kPlayerName);
  }
  _ilkBeste = false;
}

void LeadSetter::Rise(float percentage) {
  if (_animationPlaying) return;
  _kayanList.clear();
  for (const auto& row : leadPool) {
    if (auto* item = row.get()) _kayanList.push_back(item->RectTra());
  }
  auto& data = Data::DataView::Data();
  const int rank = data.LigSiram;
  const int drawn = Platform::Random::Range(risingRange - 10, risingRange + 10);
  const double wanted = std::nearbyint(static_cast<double>(percentage) * drawn);  // halves go to even
  // The clamp comes before the cast because converting an out-of-range double to int is undefined.
  // Capping by the rank then keeps the result at 0 or above: rank 456, percentage 0.5 and a draw
  // of 101 give 50.5, rounded to 50, so the result is 406.
  const double bounded = std::clamp(wanted, static_cast<double>(std::numeric_limits<int>::min()),
                                    static_cast<double>(std::numeric_limits<int>::max()));
  _riseAmount = std::min(static_cast<int>(bounded), rank);
  const long long result = static_cast<long long>(rank) - _riseAmount;
  _resultLineNum = static_cast<int>(std::clamp<long long>(result, std::numeric_limits<int>::min(),
                                                          std::numeric_limits<int>::max()));
  _ilkBeste = _resultLineNum <= kMaxPlayerIndex;
  auto* you = youLeadItem.get();
  if (_riseAmount > 0) {
    if (you) you->transform()->SetLocalScale(glm::vec3(kRiseScale));
    if (!sceneObject()->activeInHierarchy()) return;
  }
  if (_ilkBeste) {
    if (you) you->SetLineNum(_resultLineNum);
    // Layout reads the rank from here, so it is stored before the call.
    data.LigSiram = _resultLineNum;
    Layout();
    return;
  }
  if (you) you->SetLineNum(_resultLineNum == std::numeric_limits<int>::max() ? _resultLineNum : _resultLineNum + 1);
  data.LigSiram = _resultLineNum;
  static const std::vector<std::string> none;
  const auto& names = leadManager ? leadManager->SplittedNicknames() : none;
  for (size_t i = 0; i < leadPool.size(); ++i) {
    auto* row = leadPool[i].get();
    if (!row) continue;
    if (auto* rect = row->RectTra()) rect->SetAnchoredPosition({0.0f, _topY - _spaceBtw * static_cast<float>(i)});
    // A result of 406 numbers row 0 as 402 and row 5 as 407, the number shown on the player's row.
    const long long number = static_cast<long long>(_resultLineNum) + static_cast<long long>(i) - 4;
    row->SetLineNum(static_cast<int>(std::clamp<long long>(number, 0, std::numeric_limits<int>::max())));
    row->SetNickname(Nicknames::Wrapped(names, number));
  }
}

}  // namespace Vorn::Game::Component::Leaderboard
