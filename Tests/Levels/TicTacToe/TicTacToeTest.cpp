// Tic-tac-toe played through the level framework with its bot and the pointer (both results and a
// teardown mid-play), and the board's rules on a loaded scene: presses that must be ignored, the line
// that decides when one mark makes two, the ninth mark, the opponent's picks and the drawing clips.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "Levels/TicTacToe/TicTacToeScene.h"
#include "Levels/TicTacToe/XOX_CameraSet.h"
#include "Levels/TicTacToe/XOX_GameManager.h"
#include "Levels/TicTacToe/XOX_Hand.h"
#include "Levels/TicTacToe/XOX_Node.h"
#include "Levels/TicTacToe/XOX_NodeManager.h"
#include "Levels/TicTacToe/XOX_UIManager.h"
#include "Platform/Input/Pointer.h"
#include "Platform/Log/Log.h"
#include "Platform/Loop/Player.h"
#include "Platform/Random/Random.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/Time/Time.h"
#include "Platform/UI/RectTransform.h"
#include "Tests/Levels/LevelTest.h"
#include "Tools/Autoplay/TicTacToeBot.h"

using namespace Vorn::Game::Levels::ZQ::XOX;
using Platform::Player;
using Platform::SceneLoader;
using Vorn::Autoplay::TicTacToeBot;
using Vorn::Events::LevelEvents;
namespace Log = Platform::Log;

namespace {

// Tests that need the end message load through the harness with LoadLevel; those that look only at
// the board's rules use LoadAlone. The usual order is load, FindBoard, Pick, then Prefill and
// TapCell. The three pointers belong to the current scene and must be found again after each
// reload.
class TicTacToeTest : public LevelTests::LevelTest {
 protected:
  TicTacToeTest() : LevelTest(kTicTacToeSceneName, RegisterTicTacToeScene, 7) {}

  void FindBoard() {
    ASSERT_TRUE(FindParts(board, ui, game));
  }

  // Loads the scene on its own (no level framework) and lets it start.
  void LoadAlone() {
    SceneLoader::LoadScene(kTicTacToeSceneName, Platform::LoadMode::Additive);
    Player::Step();
    FindBoard();
  }

  // Taps the symbol button (0 O, 1 X) and waits until the board takes presses.
  void Pick(int shape) {
    Platform::UI::Button* button = shape == 1 ? ui->xShapeButton : ui->oShapeButton;
    Platform::Pointer::Tap(button->sceneObject()->Get<Platform::UI::RectTransform>()->ScreenPosition());
    // The middle cell becoming active shows that the camera has arrived and the board is open.
    // That takes about 1.5 s, so 3 s is an ample limit.
    ASSERT_TRUE(Player::RunUntil([&] { return board->nodes[4]->sceneObject()->activeInHierarchy(); }, 3.0));
    Player::Step();  // the cells start
  }

  void TapCell(int cell) {
    // Cells are objects in the world, so their position is projected through the main camera. The
    // camera must already be at the board, which is why Pick comes before a tap.
    const glm::vec3 at = Platform::Camera::main()->WorldToScreenPoint(board->nodes[cell]->transform()->position());
    Platform::Pointer::Tap({at.x, at.y});
    Player::Step();
    Player::Step();
  }

  // Marks cells as taken before the player's next press: 1 player, 2 opponent.
  void Prefill(const std::map<int, int>& marks) {
    for (const auto& [cell, who] : marks) {
      // The reference changes the node's own data, and the last line of the loop copies it into
      // the board's list. Both must agree, since a press looks at the cell while the marks are
      // also kept in that list. A pair {5, 1} makes cell 5 the player's, {5, 2} the opponent's. No
      // hand moves and no turn passes.
      XOX_NodeData& data = board->nodes[cell]->nodeData;
      data.isChange = true;
      data.playerOrNPC = who == 1;
      board->nodeDataList[cell] = data;
    }
  }

  // True for a mark of either side. Whose it is stands in playerOrNPC, which means something only
  // when isChange is set.
  bool Taken(int cell) const { return board->nodes[cell]->nodeData.isChange; }

  XOX_NodeManager* board = nullptr;
  XOX_UIManager* ui = nullptr;
  XOX_GameManager* game = nullptr;
};

// ---- whole plays through the level framework

TEST_F(TicTacToeTest, TheBotPlaysToEachResultWithOneEndMessageAndNoDelay) {
  for (const bool win : {true, false}) {
    SCOPED_TRACE(win ? "win" : "lose");
    // The framework calls these once around the whole test, so each pass calls them by hand for a
    // fresh harness. The automatic TearDown at the end then pairs with the last SetUp here.
    TearDown();
    SetUp();
    ASSERT_NO_FATAL_FAILURE(LoadLevel());
    TicTacToeBot bot(win);
    ASSERT_TRUE(harness->RunUntilEnd(40, [&] { bot.FrameStep(); }));
    // Stepping on for three seconds would expose a second end message.
    harness->RunFor(3, [&] { bot.FrameStep(); });
    EXPECT_EQ(harness->EndCount(), 1);
    EXPECT_EQ(harness->End()->result, win ? LevelEvents::GameResult::Success : LevelEvents::GameResult::Fail);
    EXPECT_FLOAT_EQ(harness->End()->showDelay, 0.0f);
    EXPECT_GE(bot.Taps(), 3);
    ASSERT_TRUE(harness->Unload());
  }
}

TEST_F(TicTacToeTest, UnloadingMidPlayLeavesNothingRunning) {
  Log::Capture log;
  ASSERT_NO_FATAL_FAILURE(LoadLevel());
  TicTacToeBot bot(true);
  // Far enough for the camera to have moved and a hand to be on its way.
  harness->RunFor(1.5 + 0.3, [&] { bot.FrameStep(); });
  harness->RunFor(0.4, [&] { bot.FrameStep(); });
  ASSERT_GE(bot.Taps(), 1);
  ASSERT_TRUE(harness->Unload());
  // The number of published records is noted after the unload; if it is unchanged five seconds
  // later, no timer or hand of the level is still publishing.
  const size_t publishedBefore = harness->Records().size();
  harness->RunFor(5);
  EXPECT_EQ(harness->EndCount(), 0);
  EXPECT_EQ(harness->Records().size(), publishedBefore) << "nothing of the level publishes once it is gone";
  EXPECT_TRUE(harness->LeftOnBus({"OnLevelEnd", "LevelEvents"}).empty());
  EXPECT_EQ(log.Count(Log::Level::Error), 0);
}

// The player's hand hands the turn over on its way back, and the opponent moves at once: a line the
// opponent makes then is ended by the opponent's stroke alone, not also by the player's returning hand.
TEST_F(TicTacToeTest, AnOpponentsLineEndsOnceAfterItsStroke) {
  bool seen = false;
  // The bot aims to lose, but a play may end with a full board instead, so seeds are tried until
  // one gives the opponent a line.
  for (uint32_t seed = 1; seed < 40 && !seen; ++seed) {
    TearDown();
    SetUp();
    Platform::Random::Seed(seed);
    ASSERT_NO_FATAL_FAILURE(LoadLevel());
    TicTacToeBot bot(false);
    ASSERT_TRUE(harness->RunUntilEnd(40, [&] { bot.FrameStep(); }));
    FindBoard();
    std::array<int, 9> cells{};
    bool full = true;
    for (int i = 0; i < 9; ++i) {
      // Encodes the board as the bot does: 0 free, 1 player, 2 opponent.
      cells[i] = !Taken(i) ? 0 : (board->nodes[i]->nodeData.playerOrNPC ? 1 : 2);
      full &= cells[i] != 0;
    }
    // The player moves first and so makes marks 1, 3, 5, 7 and 9. The ninth is never the
    // opponent's, so a full board cannot have ended on an opponent's line.
    if (full) continue;  // a draw, ended by the player's hand
    seen = true;
    SCOPED_TRACE("seed " + std::to_string(seed));
    // Read at the moment of the end message: the hand must already stand at the end of its stroke.
    // Only x and z are compared, not the height.
    const glm::vec3 hand = board->enemyHand->handTransform->position();
    EXPECT_NEAR(hand.x, board->enemyHand->lastPos.x, 1e-3f) << "the end waits for the opponent's stroke";
    EXPECT_NEAR(hand.z, board->enemyHand->lastPos.z, 1e-3f);
    harness->RunFor(3, [&] { bot.FrameStep(); });
    // If the player's returning hand also reported the line, the count would be 2 by now.
    EXPECT_EQ(harness->EndCount(), 1);
    EXPECT_EQ(harness->End()->result, LevelEvents::GameResult::Fail);
  }
  EXPECT_TRUE(seen) << "no seed gave the opponent a line";
}

// ---- the bot's own reckoning

TEST_F(TicTacToeTest, BotWinChanceMatchesSmallPositions) {
  // Two in a row with the third free: a sure win.
  EXPECT_DOUBLE_EQ(TicTacToeBot::WinChance({1, 1, 0, 2, 2, 0, 0, 0, 0}), 1.0);
  // Cells are numbered row by row from 0. The player holds 0 and 1, so cell 2 completes the top
  // row.
  EXPECT_EQ(TicTacToeBot::ChooseCell({1, 1, 0, 2, 2, 0, 0, 0, 0}, true), 2);
  // One cell left that makes no line: the full board is a loss.
  EXPECT_DOUBLE_EQ(TicTacToeBot::WinChance({1, 2, 1, 1, 2, 2, 2, 1, 0}), 0.0);
  // Aiming at a loss it never completes its own line when it can help it.
  EXPECT_NE(TicTacToeBot::ChooseCell({1, 1, 0, 2, 2, 0, 0, 0, 0}, false), 2);
  // From an empty board no single move settles the result, so this is a bound and not an exact
  // value.
  EXPECT_GT(TicTacToeBot::WinChance({0, 0, 0, 0, 0, 0, 0, 0, 0}), 0.9);
}

// ---- the board's rules

TEST_F(TicTacToeTest, APickHidesTheMenuAndTheBoardStartsWhenTheCameraArrivesAfterOneAndAHalfSeconds) {
  LoadAlone();
  EXPECT_TRUE(ui->shapeSelectMenu->activeSelf());
  EXPECT_FALSE(board->nodes[0]->sceneObject()->activeSelf()) << "the cells wait for the board to start";
  EXPECT_FALSE(board->playerHand->sceneObject()->activeSelf());
  // Taken before the tap, so the measured time includes the frames Pick spends on the tap and on
  // starting the cells; the 0.1 s tolerance covers them.
  const double start = Platform::Time::time();
  Pick(1);
  EXPECT_NEAR(Platform::Time::time() - start, 1.5, 0.1);
  EXPECT_FALSE(ui->shapeSelectMenu->activeSelf());
  EXPECT_TRUE(ui->tutorialObject2->activeSelf());
  EXPECT_TRUE(board->playerHand->sceneObject()->activeSelf() && board->enemyHand->sceneObject()->activeSelf());
  Platform::Transform* camera = Platform::Camera::main()->transform();
  Platform::Transform* target = Find<XOX_CameraSet>()->cam2Pos;
  for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(camera->position()[axis], target->position()[axis], 1e-3f);
  EXPECT_EQ(board->playerShapeNumber, 1);
  // The opponent gets the symbol the player did not pick: 1 - 1 = 0, which is O.
  EXPECT_EQ(board->enemyShapeNumber, 0);
  EXPECT_EQ(ui->ShapeNumber(), 1);
}

TEST_F(TicTacToeTest, PressesOnTakenCellsDuringTheOpponentsTurnOrWhileAHandMovesAreIgnored) {
  LoadAlone();
  Pick(1);
  TapCell(4);
  ASSERT_TRUE(Taken(4));
  EXPECT_TRUE(board->playerHand->IsProcessing());
  TapCell(0);
  EXPECT_FALSE(Taken(0)) << "a press while the player's hand is out";
  // By the time the opponent's hand starts to move, its cell is already marked as taken, so the
  // search below can find it.
  ASSERT_TRUE(Player::RunUntil([&] { return board->enemyHand->IsProcessing(); }, 3.0));
  int enemyCell = -1;
  for (int i = 0; i < 9; ++i) {
    if (Taken(i) && !board->nodes[i]->nodeData.playerOrNPC) enemyCell = i;
  }
  ASSERT_GE(enemyCell, 0);
  EXPECT_NE(enemyCell, 4);
  // Cell 0 is still free because the press on it was ignored, unless the opponent has just taken
  // it; then 8 is used, as only 4 and 0 are gone.
  const int freeCell = enemyCell == 0 ? 8 : 0;
  TapCell(freeCell);
  EXPECT_FALSE(Taken(freeCell)) << "a press during the opponent's turn";
  ASSERT_TRUE(Player::RunUntil([&] { return !board->enemyHand->IsProcessing(); }, 3.0));
  // One more frame lets the turn pass back to the player after the hand has stopped.
  Player::Step();
  EXPECT_EQ(game->gameStatus, GameStatus::PlayerTurn);
  TapCell(enemyCell);
  EXPECT_TRUE(board->nodes[enemyCell]->nodeData.isChange && !board->nodes[enemyCell]->nodeData.playerOrNPC)
      << "a press on the opponent's cell keeps it the opponent's";
  // An idle hand shows that the refused press did not use up the turn, so the next tap on a free
  // cell must be accepted.
  EXPECT_FALSE(board->playerHand->IsProcessing());
  TapCell(freeCell);
  EXPECT_TRUE(Taken(freeCell) && board->nodes[freeCell]->nodeData.playerOrNPC);
  EXPECT_FALSE(ui->tutorialObject2->activeSelf()) << "the hint went with the first move";
}

TEST_F(TicTacToeTest, AMarkThatMakesTwoLinesDrawsTheFirstInCheckOrder) {
  struct Case {
    const char* name;
    std::map<int, int> marks;
    // The press completes two lines at once; first and last are the end cells of the one that must
    // be drawn, and kind selects the row of the two offset tables below.
    int press, first, last, kind;
    const char* log;
  };
  // In the first case pressing 2 completes both 0-1-2 and 2-5-8, and the row is drawn. In the
  // second, pressing 0 completes 0-3-6 and 0-4-8, and the column is drawn. The first column is
  // thus checked before the diagonals, and the other two columns after them.
  const std::vector<Case> cases = {
      {"row before column", {{0, 1}, {1, 1}, {5, 1}, {8, 1}, {3, 2}, {4, 2}}, 2, 0, 2, 0, "Row"},
      {"first column before diagonal", {{3, 1}, {6, 1}, {4, 1}, {8, 1}, {1, 2}, {2, 2}}, 0, 0, 6, 2, "columns"},
      {"diagonals before the second column", {{2, 1}, {6, 1}, {1, 1}, {7, 1}, {0, 2}, {3, 2}}, 4, 2, 6, 1, "Diag 2"},
      {"diagonal 0-4-8 before the third column", {{0, 1}, {4, 1}, {2, 1}, {5, 1}, {1, 2}, {3, 2}}, 8, 0, 8, 2, "Diag 1"},
  };
  // Offsets from the end cells to the hand's stroke points: index 0 for rows, 1 for the diagonal
  // 2-4-6, 2 for columns and the diagonal 0-4-8. The third case starts at cell 2 with -0.052 in x
  // and ends at cell 6 with -0.252 in x and -0.6 in z.
  const glm::vec3 firstOffset[] = {{-0.152f, 0, -0.2f}, {-0.052f, 0, 0}, {-0.252f, 0, -0.05f}};
  const glm::vec3 lastOffset[] = {{-0.152f, 0, -0.25f}, {-0.252f, 0, -0.6f}, {-0.052f, 0, -0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    ASSERT_NO_FATAL_FAILURE(LoadLevel());
    FindBoard();
    Pick(1);
    // The marks go in after the pick, once the board is open, so that the single tap below is the
    // player's first real move.
    Prefill(c.marks);
    Log::Capture log;
    TapCell(c.press);
    // The line is recognised when the cell is pressed, before the hand has drawn anything, so the
    // stroke's ends can be checked already.
    ASSERT_TRUE(board->IsWin());
    EXPECT_EQ(board->firstData.nodeNumber, c.first);
    EXPECT_EQ(board->lastData.nodeNumber, c.last);
    EXPECT_TRUE(log.Contains(c.log));
    const glm::vec3 firstCell = board->nodes[c.first]->transform()->position();
    const glm::vec3 lastCell = board->nodes[c.last]->transform()->position();
    for (int axis : {0, 2}) {
      EXPECT_NEAR(board->playerHand->firstPos[axis], firstCell[axis] + firstOffset[c.kind][axis], 1e-4f);
      EXPECT_NEAR(board->playerHand->lastPos[axis], lastCell[axis] + lastOffset[c.kind][axis], 1e-4f);
    }
    ASSERT_TRUE(harness->RunUntilEnd(6));
    EXPECT_EQ(harness->EndCount(), 1);
    EXPECT_EQ(harness->End()->result, LevelEvents::GameResult::Success);
    EXPECT_FALSE(board->enemyHand->IsProcessing()) << "the opponent never moves after a win";
    for (int axis : {0, 2}) EXPECT_NEAR(board->playerHand->handTransform->position()[axis], board->playerHand->lastPos[axis], 1e-3f);
  }
}

TEST_F(TicTacToeTest, TheNinthMarkEitherWinsOrFillsTheBoardForALossWithoutAStroke) {
  struct Case {
    const char* name;
    std::map<int, int> marks;
    LevelEvents::GameResult result;
  };
  // Both boards leave only cell 8 free. In the first the player holds 0 and 4, so 8 completes the
  // diagonal. In the second the lines through 8 are 6-7-8, 2-5-8 and 0-4-8, and each holds an
  // opponent's mark.
  const std::vector<Case> cases = {
      {"line", {{0, 1}, {1, 2}, {2, 1}, {3, 2}, {4, 1}, {5, 2}, {6, 2}, {7, 1}}, LevelEvents::GameResult::Success},
      {"full board", {{0, 1}, {1, 2}, {2, 1}, {3, 1}, {4, 2}, {5, 2}, {6, 2}, {7, 1}}, LevelEvents::GameResult::Fail},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    ASSERT_NO_FATAL_FAILURE(LoadLevel());
    FindBoard();
    Pick(0);
    Prefill(c.marks);
    TapCell(8);
    const double pressed = Platform::Time::time();
    ASSERT_TRUE(harness->RunUntilEnd(6));
    const double took = Platform::Time::time() - pressed;
    harness->RunFor(2);
    EXPECT_EQ(harness->EndCount(), 1);
    EXPECT_EQ(harness->End()->result, c.result);
    // Out 0.7 s, the 0.8 s clip up to its end event, back 0.25 s; a win adds the 1.25 s stroke.
    const double atRest = 0.7 + 0.8 * 0.95 + 0.25;
    // The sum is 0.7 + 0.76 + 0.25 = 1.71 s for a loss; a win comes at about 2.96 s. The clock
    // starts two frames after the tap, which the tolerance absorbs.
    if (c.result == LevelEvents::GameResult::Fail) {
      EXPECT_TRUE(board->IsLost());
      EXPECT_NEAR(took, atRest, 0.1) << "ends as soon as the hand is back at rest";
      EXPECT_EQ(board->playerHand->handTransform->position(), board->playerHand->idlePosition->position());
    } else {
      EXPECT_NEAR(took, atRest + 1.25, 0.1);
    }
    EXPECT_FALSE(board->enemyHand->IsProcessing());
  }
}

TEST_F(TicTacToeTest, TheOpponentPicksOnlyFreeCellsEachAboutEquallyOften) {
  std::map<int, int> picks;
  constexpr int kRuns = 240;
  for (int run = 0; run < kRuns; ++run) {
    TearDown();
    SetUp();
    // Seeds 1000 to 1239 give each run its own draw while the totals stay the same from one
    // execution to the next.
    Platform::Random::Seed(static_cast<uint32_t>(1000 + run));
    LoadAlone();
    // Starting the board directly skips the menu and the 1.5 s camera move, which matters over 240
    // runs. The cell's handler is then called directly too, since a pointer tap would need the
    // camera in place.
    game->InitBoard(1);
    Player::Step();
    board->nodes[4]->OnColliderPointerDown();
    ASSERT_TRUE(Player::RunUntil([&] { return board->enemyHand->IsProcessing(); }, 3.0));
    int picked = -1;
    for (int i = 0; i < 9; ++i) {
      if (Taken(i) && !board->nodes[i]->nodeData.playerOrNPC) picked = i;
    }
    ASSERT_GE(picked, 0);
    ++picks[picked];
  }
  // Eight cells are free after the player's centre: about 30 picks each.
  EXPECT_EQ(picks.count(4), 0u) << "the player's cell";
  EXPECT_EQ(picks.size(), 8u);
  for (const auto& [cell, count] : picks) {
    // With 240 picks over eight cells the mean is 30 and the standard deviation about 5.1, so 12
    // and 50 lie more than three deviations away: wide enough for chance, narrow enough to catch a
    // favoured cell.
    EXPECT_GE(count, 12) << cell;
    EXPECT_LE(count, 50) << cell;
  }
}

TEST_F(TicTacToeTest, OCrossFadesIntoItsClipXStartsAtOnceAndTheOpponentDrawsTheOther) {
  for (const int shape : {0, 1}) {
    SCOPED_TRACE(shape == 0 ? "O" : "X");
    TearDown();
    SetUp();
    LoadAlone();
    Pick(shape);
    TapCell(4);
    ASSERT_TRUE(Player::RunUntil([&] { return board->playerHand->IsAnimating(); }, 2.0));
    Platform::Animator* animator = board->playerHand->handAnimator;
    // During a cross-fade the clip being entered is the next state, and the current one is still
    // the old state. Without a fade the new clip is the current state from the start, so the two
    // symbols are looked up differently.
    if (shape == 0) {
      EXPECT_TRUE(animator->IsInTransition(0));
      EXPECT_TRUE(animator->NextStateNow(0).IsName("MakeO"));
    } else {
      EXPECT_FALSE(animator->IsInTransition(0));
      EXPECT_TRUE(animator->CurrentStateNow(0).IsName("MakeX"));
    }
    EXPECT_EQ(board->playerShapeNumber, shape);
    ASSERT_TRUE(Player::RunUntil([&] { return board->enemyHand->IsAnimating(); }, 3.0));
    EXPECT_EQ(board->enemyHand->ShapeNumber(), 1 - shape);
  }
}

TEST_F(TicTacToeTest, ATakenCellShowsItsTakersSymbolInItsColourOnceTheHandDrawsIt) {
  LoadAlone();
  Pick(1);
  // Each cell carries both symbols as children and shows one by switching it on, so the search is
  // by name. It returns null when there is no such child.
  auto mark = [&](int cell, const std::string& name) -> Platform::SceneObject* {
    for (Platform::Transform* child : board->nodes[cell]->transform()->Children()) {
      if (child->sceneObject()->name() == name) return child->sceneObject();
    }
    return nullptr;
  };
  // Reads the first child's renderer and does not check for null, so the mark must exist; the
  // assertion after the tap makes sure of that for cell 4.
  auto colour = [&](int cell, const std::string& name) {
    return mark(cell, name)->transform()->Children().front()->sceneObject()->Get<Platform::Renderer>()
        ->EffectiveColor("_BaseColor");
  };
  TapCell(4);
  ASSERT_TRUE(mark(4, "MarkX") && mark(4, "MarkO"));
  EXPECT_FALSE(mark(4, "MarkX")->activeSelf()) << "the hand is still on its way";
  int enemyCell = -1;
  ASSERT_TRUE(Player::RunUntil([&] {
    for (int i = 0; i < 9; ++i) {
      if (Taken(i) && !board->nodes[i]->nodeData.playerOrNPC) enemyCell = i;
    }
    // The opponent's hand is also idle before its turn begins, so an idle hand alone would end the
    // wait too early. A cell must have been taken as well.
    return enemyCell >= 0 && !board->enemyHand->IsProcessing();
  }, 6.0));
  Player::Step();
  EXPECT_TRUE(mark(4, "MarkX")->activeSelf());
  EXPECT_FALSE(mark(4, "MarkO")->activeSelf());
  EXPECT_GT(colour(4, "MarkX").b, colour(4, "MarkX").r) << "the player's marks are blue";
  EXPECT_TRUE(mark(enemyCell, "MarkO")->activeSelf());
  EXPECT_FALSE(mark(enemyCell, "MarkX")->activeSelf());
  EXPECT_GT(colour(enemyCell, "MarkO").r, colour(enemyCell, "MarkO").b) << "the opponent's marks are red";
  // The seven untouched cells must show neither symbol, which catches a mark switched on in the
  // wrong cell.
  for (int i = 0; i < 9; ++i) {
    if (i == 4 || i == enemyCell) continue;
    EXPECT_FALSE(mark(i, "MarkX")->activeSelf() || mark(i, "MarkO")->activeSelf()) << i;
  }
}

}  // namespace
