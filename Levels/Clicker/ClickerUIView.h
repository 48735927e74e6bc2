#pragma once
// The clicker level's screen texts: the score and the "+1" that pops on a click (the level does not
// write them).

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Ref.h"
#include "Platform/UI/Text.h"

namespace Vorn::Game::Levels::Banana {

class ClickerUIView : public Platform::Component {
 public:
  Platform::Ref<Platform::UI::Text> scoreTxt;
  Platform::Ref<Platform::UI::Text> plusTxt;

  Platform::UI::Text* ScoreTxt() const { return scoreTxt.get(); }
  Platform::UI::Text* PlusTxt() const { return plusTxt.get(); }
};

}  // namespace Vorn::Game::Levels::Banana
