#pragma once
// The pointing hand of the tutorials: shows a hand tapping one button until that button is clicked.
// One lives for the whole run; a copy in a later scene destroys itself.
//
// Expected children: the hand's parent object first (shown while focusing; it is what moves onto the
// button), holding the hand's animator (states "single_click" and "double_click") and the info text.

#include <string>

#include "Platform/Animation/Animator.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Ref.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Runtime/Tool/SingletonDont.h"

namespace Vorn::Game::Component::Tutorial {

enum class ClickType { Single = 0, Double = 1 };

/// Where the info text sits around the focused button.
enum class InfoPosition {
  LeftCenter = 0,
  RightCenter = 1,
  LeftTop = 2,
  RightTop = 3,
  CenterTop = 4,
  CenterBottom = 5,
  LeftBottom = 6,
  RightBottom = 7
};

class TutorialFocuser : public Game::Tool::SingletonDont<TutorialFocuser> {
 public:
  /// Registers the first focuser (kept across scene loads) and finds its parts; a copy destroys itself.
  void OnCreated() override;
  void OnDestroyed() override;

  /// Points the hand at `button` until its next click: shows the hand's parent on the button, turned
  /// `rotation` degrees about the view axis and shifted by (60 + offsetX, -40 + offsetY), playing the
  /// single or double tap. The info text shows `infoMessage` beside the button at `infoPosition`,
  /// `padding` pixels off its edge (empty when there is no message). Focusing a new button first takes
  /// the hand's listener off the one before, so no button ever holds two.
  void Focus(Platform::UI::Button* button, const std::string& infoMessage, int localID, InfoPosition infoPosition,
             float padding, ClickType clickType, float rotation = 0.0f, float offsetX = 0.0f, float offsetY = 0.0f);
  /// The focused button was clicked: the hand goes away and leaves the button.
  void OnButtonClick();

  Platform::SceneObject* parentObj() const { return _parentObj.get(); }
  Platform::UI::Button* focusedButton() const { return _button.get(); }
  int localID() const { return _localID; }

 private:
  /// Each part is looked up only while unset.
  void SetReferences();
  void RemoveListener();
  void PlaceInfo(const std::string& infoMessage);

  Platform::Ref<Platform::SceneObject> _parentObj;
  Platform::Ref<Platform::UI::RectTransform> _focusedRect;
  Platform::Ref<Platform::UI::Button> _button;
  Platform::Ref<Platform::Animator> _handAnimator;
  ClickType _clickType = ClickType::Single;
  InfoPosition _infoPosition = InfoPosition::LeftCenter;
  Platform::Ref<Platform::UI::Text> _infoTxt;
  float _padding = 25.0f;
  int _localID = 0;
  int _listenerId = 0;  // the hand's click listener on _button; 0 when there is none
};

}  // namespace Vorn::Game::Component::Tutorial
