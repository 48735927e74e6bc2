/*
 * Turns a widget's current state into items appended to the draw list. The widget's kind is found
 * by dynamic_cast, and a component of another kind adds nothing. Text goes through one helper,
 * which sizes it from the height of the rectangle it is given.
 */
#include "Platform/Window/WidgetLooks.h"

#include <algorithm>
#include <cmath>

#include "Platform/UI/Dropdown.h"
#include "Platform/UI/InputField.h"
#include "Platform/UI/Toggle.h"

namespace Platform::WindowDetail {
namespace {

constexpr Color kInk{0.1f, 0.1f, 0.12f, 1};
constexpr Color kOnColour{0.2f, 0.68f, 0.3f, 1};

void AddText(DrawList& list, const UI::Rect& rect, const std::string& text, float sizeOfHeight, const Color& color,
             const std::string& object) {
  UiTextItem item;
  item.rect = rect;
  item.text = text;
  item.markup = text;
  // The size follows the height: a field 60 pixels high at 0.45 gets size 27. The floor of 1 keeps
  // a flat rectangle from asking for size 0.
  item.fontSize = std::max(1, static_cast<int>(std::lround(rect.height * sizeOfHeight)));
  item.color = color;
  item.object = object;
  list.ui.push_back({std::nullopt, item});
}

}  // namespace

void AddWidgetLook(DrawList& list, const Component& component, const UI::Rect& rect, const std::string& object) {
  if (const auto* toggle = dynamic_cast<const UI::Toggle*>(&component)) {
    if (!toggle->isOn()) return;  // off: the empty box
    // A 100 by 60 toggle gives an inset of 9 and a mark of 82 by 42. Using the shorter side keeps
    // the mark from turning inside out in a long, thin rectangle.
    const float inset = std::min(rect.width, rect.height) * 0.15f;
    const UI::Rect mark{rect.x + inset, rect.y + inset, rect.width - 2 * inset, rect.height - 2 * inset};
    list.ui.push_back({UiRectItem{mark, kOnColour, object, "", ""}, std::nullopt});
    AddText(list, mark, "\u2713", 0.9f, Color::white(), object);
  } else if (const auto* dropdown = dynamic_cast<const UI::Dropdown*>(&component)) {
    AddText(list, rect, dropdown->captionText() + (dropdown->IsExpanded() ? "  \u25B4" : "  \u25BE"), 0.45f, kInk,
            object);
  } else if (const auto* field = dynamic_cast<const UI::InputField*>(&component)) {
    // The caret is part of the string, so a focused empty field still draws "|" while an unfocused
    // empty one adds nothing.
    const std::string shown = field->isFocused() ? field->text() + "|" : field->text();
    if (!shown.empty()) AddText(list, rect, shown, 0.45f, kInk, object);
  }
}

}  // namespace Platform::WindowDetail
