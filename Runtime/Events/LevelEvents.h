#pragma once
// Messages of the level loop. The level number and type live in storage shared by every level message:
// set on the level start, they are read back by the level's end and by analytics.
#include <functional>
#include <string>
#include <utility>

#include "Runtime/Game/Level/LevelData.h"

namespace Vorn::Events {

class LevelEvents {
 public:
  LevelEvents() = delete;

  enum class GameResult { Success = 0, Fail = 1 };

  class BaseClass {
   public:
    std::function<void()> Callback;

    int LevelNumber() const { return levelNumber_; }
    void SetLevelNumber(int levelNumber) { levelNumber_ = levelNumber; }
    const std::string& LevelType() const { return levelType_; }
    void SetLevelType(std::string levelType) { levelType_ = std::move(levelType); }
  };

  struct OnLevelStart : BaseClass {
    std::string TraceText() const { return std::to_string(LevelNumber()) + " " + LevelType(); }
  };

  // The one message by which a level reports its result.
  struct OnLevelEnd : BaseClass {
    GameResult Result{};
    float ShowDelay = 0.0f;  // seconds before the result screen

    std::string TraceText() const {
      return std::string(Result == GameResult::Success ? "Success" : "Fail") + " " + std::to_string(ShowDelay);
    }
  };

  struct OnLevelEndAfterInterstitial : BaseClass {
    GameResult Result{};
  };

  struct OnLevelLoad {};
  struct OnLevelLoadCenter {};
  struct OnLevelUnloadCenter {};
  struct OnLevelUnload {};

  struct OnLevelJustLoad {
    std::function<void()> OnCenterCallback;
    std::function<void()> OnCompleteCallback;
  };

  struct SetLevelSuccess {
    int LevelIndex = 0;
  };

  struct GetLevelData {
    int LevelIndex = 0;
    std::function<void(const Game::Level::LevelData&)> OnData;
  };

  struct GetEnergyNeeds {
    int LevelIndex = 0;
    std::function<void(int)> OnGet;
  };

  struct SetLevelDataTeam {
    int LevelIndex = 0;
  };

  struct OnLevelJustUnload {
    int levelIndex = 0;
    std::function<void()> OnCenterCallback;
    std::function<void()> OnCompleteCallback;
  };

 private:
  inline static std::string levelType_;
  inline static int levelNumber_ = 0;
};

}  // namespace Vorn::Events
