#pragma once
// Something the search hand can find: its outlines light while the hand is over it.

#include <string>
#include <vector>

#include "Platform/Render/Outline.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Ref.h"

namespace Vorn::Game::Component::Drag {

class SearchObject : public Platform::Component {
 public:
  std::vector<Platform::Ref<Platform::Outline>> itemOutline;
  std::string ItemName;
  bool isDangerous = false;
  int ItemID = 0;

  bool GetIsDangerous() const { return isDangerous; }

  /// Enables every outline.
  void ActivateOutline() { SetOutlines(true); }
  /// Disables every outline.
  void DeActivateOutline() { SetOutlines(false); }
  /// The object is found: its outlines go off.
  void ShowItem() { SetOutlines(false); }

 private:
  void SetOutlines(bool on) {
    for (const auto& outline : itemOutline) {
      if (auto* o = outline.get()) o->SetEnabled(on);
    }
  }
};

}  // namespace Vorn::Game::Component::Drag
