#pragma once
// How the window shows a widget's state inside its rectangle, over the widget's own image: a toggle's
// check mark while it is on, a dropdown's chosen option with an arrow, an input field's text with a
// caret while it is being edited. A dropdown's open list is made of scene objects of its own.

#include <string>

#include "Platform/Window/DrawList.h"

namespace Platform {
class Component;
}

namespace Platform::WindowDetail {

/// Adds the look of `component` drawn in `rect` (game screen pixels) when it is such a widget.
void AddWidgetLook(DrawList& list, const Component& component, const UI::Rect& rect, const std::string& object);

}  // namespace Platform::WindowDetail
