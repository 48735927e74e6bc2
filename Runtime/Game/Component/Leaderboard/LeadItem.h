#pragma once
// One row of the league page: its number, a nickname and a background that marks the player's row.

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Ref.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"

namespace Vorn::Game::Component::Leaderboard {

class LeadItem : public Platform::Component {
 public:
  // Set on the scene object.
  std::vector<std::string> rankSprites;  // not read
  std::string selectedSprite;            // empty: the row is styled by colour
  std::string unselectedSprite;
  glm::vec4 selectedColor{1.0f};
  glm::vec4 unselectedColor{1.0f};
  Platform::Ref<Platform::UI::Image> backImg;
  Platform::Ref<Platform::UI::Text> lineNumTxt;
  Platform::Ref<Platform::UI::Text> nickTxt;

  /// Caches the row's layout rectangle.
  void OnCreated() override;

  int LineNum() const { return _lineNum; }
  /// Sets the number and writes it to the number text.
  void SetLineNum(int value);
  void SetNickname(const std::string& value);
  bool IsYou() const { return _isYou; }
  /// True once the row was given a name.
  bool NameChanged() const { return _nameChanged; }
  /// The row's layout rectangle (looked up once, when the row wakes or is first asked).
  Platform::UI::RectTransform* RectTra();

  /// Stores the number and the flag; writes the name when the row is the player's, when `changeName`
  /// is set or when the row has no name yet; writes the number; restyles the row.
  void Init(int lineNum, const std::string& nickName, bool isYou, bool changeName);
  /// The background of the player's row or of a rival's, by sprite when one is set, else by colour.
  void SetYou();
  /// No longer the player's row.
  void CloseYou();

 private:
  int _lineNum = 0;
  bool _isYou = false;
  Platform::Ref<Platform::UI::RectTransform> _rectTra;
  bool _nameChanged = false;
};

}  // namespace Vorn::Game::Component::Leaderboard
