#pragma once
// One entry of a dropdown's open list: a tap on it picks its option.

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Ref.h"
#include "Platform/UI/PointerEvents.h"

namespace Platform::UI {

class Dropdown;

class DropdownItem : public Component, public IPointerClickHandler {
 public:
  Ref<Dropdown> owner;
  int index = 0;

  void OnPointerClick(const PointerEventData& data) override;
};

}  // namespace Platform::UI
