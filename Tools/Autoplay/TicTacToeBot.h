#pragma once
// Plays tic-tac-toe through the pointer alone: taps a symbol on the menu (X to win, O to lose), then,
// whenever the board takes the player's press, taps the cell that gives the best (to win) or the
// worst (to lose) chance of a win against an opponent that plays a random free cell. A full board
// counts as a loss, so the losing bot simply keeps away from lines.

#include <array>

namespace Vorn::Autoplay {

class TicTacToeBot {
 public:
  explicit TicTacToeBot(bool win);
  /// Decides this frame's pointer input; call once before every frame.
  void FrameStep();

  /// The chance that the player wins from `cells` (0 free, 1 player, 2 opponent) with the player to
  /// move, the opponent answering at random.
  static double WinChance(const std::array<int, 9>& cells);
  /// The cell the bot would press on `cells`, or -1 when none is free.
  static int ChooseCell(const std::array<int, 9>& cells, bool win);

  /// Cells tapped so far.
  int Taps() const { return taps; }

 private:
  bool win;
  bool pickedSymbol = false;
  int wait = 0;  // frames to let a tap land before the next decision
  int taps = 0;
};

}  // namespace Vorn::Autoplay
