/*
 * Reads the board into nine numbers, searches the continuations to the end and taps the cell with
 * the best or worst chance. ChanceToMove and AfterPlayer call each other, one making the player's
 * choice and one averaging the opponent's replies, with results kept in one table per aim.
 * FrameStep first taps a symbol, then plays a cell whenever both hands are idle and a free cell
 * takes the player's press.
 */
#include "Tools/Autoplay/TicTacToeBot.h"

#include <algorithm>
#include <unordered_map>

#include "Levels/TicTacToe/XOX_Hand.h"
#include "Levels/TicTacToe/XOX_Node.h"
#include "Levels/TicTacToe/XOX_NodeManager.h"
#include "Levels/TicTacToe/XOX_UIManager.h"
#include "Platform/Input/Pointer.h"
#include "Platform/Render/Camera.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/UI/RectTransform.h"

namespace Vorn::Autoplay {
namespace {

using namespace Game::Levels::ZQ::XOX;

constexpr int kLines[8][3] = {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6}, {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}};
constexpr int kSettleFrames = 3;

bool HasLine(const std::array<int, 9>& cells, int who) {
  for (const auto& line : kLines) {
    if (cells[line[0]] == who && cells[line[1]] == who && cells[line[2]] == who) return true;
  }
  return false;
}

bool Full(const std::array<int, 9>& cells) {
  for (int v : cells) {
    if (v == 0) return false;
  }
  return true;
}

// Reads the cells as base-3 digits, so each board of 0, 1 and 2 has its own key: a lone 1 in cell
// 0 gives 3^8 = 6561, and the largest key, 19682, fits an int.
int Key(const std::array<int, 9>& cells) {
  int key = 0;
  for (int v : cells) key = key * 3 + v;
  return key;
}

// Two tables of worked-out positions: one for the bot aiming at a win, one for the bot aiming at a loss.
std::unordered_map<int, double>& Memo(bool win) {
  static std::unordered_map<int, double> memo[2];
  return memo[win ? 1 : 0];
}

double AfterPlayer(std::array<int, 9> cells, int cell, bool win);

// The player's chance to win with the player to move, choosing the best cell (`win`) or the worst.
double ChanceToMove(const std::array<int, 9>& cells, bool win) {
  const int key = Key(cells);
  auto& memo = Memo(win);
  if (auto it = memo.find(key); it != memo.end()) return it->second;
  // Starts at the worst value for the aim, so the first free cell can only match or improve it.
  double chosen = win ? 0 : 1;
  for (int i = 0; i < 9; ++i) {
    if (cells[i] != 0) continue;
    const double chance = AfterPlayer(cells, i, win);
    chosen = win ? std::max(chosen, chance) : std::min(chosen, chance);
  }
  // Looked up again rather than through the earlier iterator, because the recursion adds to this
  // same table.
  memo[key] = chosen;
  return chosen;
}

// The player's chance to win once the player has marked `cell` and the opponent answers at random.
double AfterPlayer(std::array<int, 9> cells, int cell, bool win) {
  cells[cell] = 1;
  if (HasLine(cells, 1)) return 1;
  if (Full(cells)) return 0;
  double sum = 0;
  int free = 0;
  for (int j = 0; j < 9; ++j) {
    if (cells[j] != 0) continue;
    ++free;
    std::array<int, 9> next = cells;
    next[j] = 2;
    // A reply that ends the game adds nothing to the sum but still counts in free. With two
    // replies left, one losing and one leaving a sure win, the result is (0 + 1) / 2 = 0.5.
    if (!HasLine(next, 2) && !Full(next)) sum += ChanceToMove(next, win);
  }
  return sum / free;
}

}  // namespace

TicTacToeBot::TicTacToeBot(bool aimAtWin) : win(aimAtWin) {}

double TicTacToeBot::WinChance(const std::array<int, 9>& cells) { return ChanceToMove(cells, true); }

int TicTacToeBot::ChooseCell(const std::array<int, 9>& cells, bool aimAtWin) {
  int chosen = -1;
  double best = 0;
  for (int i = 0; i < 9; ++i) {
    if (cells[i] != 0) continue;
    const double chance = AfterPlayer(cells, i, aimAtWin);
    // The first free cell is taken whatever its chance; the strict comparisons then keep the
    // lowest index on a tie.
    if (chosen < 0 || (aimAtWin ? chance > best : chance < best)) {
      chosen = i;
      best = chance;
    }
  }
  return chosen;
}

void TicTacToeBot::FrameStep() {
  if (wait > 0) {
    --wait;
    return;
  }
  if (Platform::Pointer::Pending() > 0) return;
  auto* ui = Platform::SceneLoader::FindFirst<XOX_UIManager>();
  auto* board = Platform::SceneLoader::FindFirst<XOX_NodeManager>();
  Platform::Camera* camera = Platform::Camera::main();
  if (!ui || !board || !camera) return;

  if (!pickedSymbol) {
    if (!ui->shapeSelectMenu || !ui->shapeSelectMenu->activeInHierarchy()) return;
    Platform::UI::Button* button = win ? ui->xShapeButton : ui->oShapeButton;
    auto* rect = button ? button->sceneObject()->Get<Platform::UI::RectTransform>() : nullptr;
    if (!rect) return;
    Platform::Pointer::Tap(rect->ScreenPosition());
    pickedSymbol = true;
    // The next three calls only count down, so the menu or board is not read again straight after
    // the tap.
    wait = kSettleFrames;
    return;
  }

  if (board->IsWin() || board->IsLost() || board->nodes.size() != 9) return;
  if ((board->playerHand && board->playerHand->IsProcessing()) ||
      (board->enemyHand && board->enemyHand->IsProcessing())) {
    return;
  }
  std::array<int, 9> cells{};
  bool myTurn = false;
  for (size_t i = 0; i < 9; ++i) {
    const XOX_Node* node = board->nodes[i];
    if (!node->sceneObject()->activeInHierarchy()) return;
    cells[i] = !node->nodeData.isChange ? 0 : (node->nodeData.playerOrNPC ? 1 : 2);
    // One free cell that takes the player's press is enough to make it the player's turn.
    myTurn |= cells[i] == 0 && node->IsPlayerTurn();
  }
  if (!myTurn) return;
  const int cell = ChooseCell(cells, win);
  if (cell < 0) return;
  const glm::vec3 screen = camera->WorldToScreenPoint(board->nodes[cell]->transform()->position());
  Platform::Pointer::Tap({screen.x, screen.y});
  ++taps;
  wait = kSettleFrames;
}

}  // namespace Vorn::Autoplay
