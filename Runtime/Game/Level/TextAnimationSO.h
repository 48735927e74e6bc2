#pragma once
// The animated rich-text tags of the text renderer for a match level's messages (score board, goal,
// kick-off, half time, end, referee). Data only, read from the resource "Settings/TextAnimation";
// nothing in the game reads it yet.

#include <optional>
#include <string>

namespace Vorn::Game::Level {

class TextAnimationSO {
 public:
  static constexpr const char* kResource = "Settings/TextAnimation";

  const std::string& ScoreBoard_PreTag() const { return _scoreBoard_PreTag; }
  const std::string& ScoreBoard_PostTag() const { return _scoreBoard_PostTag; }
  const std::string& GoalTag() const { return _goalTag; }
  const std::string& StartTimeTag() const { return _startTimeTag; }
  const std::string& HalfTimeTag() const { return _halfTimeTag; }
  const std::string& EndTimeTag() const { return _endTimeTag; }
  const std::string& RefereeTalkTag() const { return _refereeTalkTag; }

  /// The asset from JSON text: absent keys keep their defaults. Nothing (and an error line naming the
  /// key) when the text is not an object or a value is not a text.
  static std::optional<TextAnimationSO> FromJson(const std::string& text);
  /// The asset from its resource; the defaults (and an error line) when it is missing or bad.
  static TextAnimationSO Load();

 private:
  std::string _scoreBoard_PreTag = "<Bounce>";
  std::string _scoreBoard_PostTag = "</Bounce>";
  std::string _goalTag = "<Wave>GOOOAL!</Wave>";
  std::string _startTimeTag = "<Wave>KICKOFF!</Wave>";
  std::string _halfTimeTag = "<Wave>HalfTime!</Wave>";
  std::string _endTimeTag = "<Wave>END GAME!</Wave>";
  std::string _refereeTalkTag = "<Shake>d\xc3\xbct</Shake>";
};

}  // namespace Vorn::Game::Level
