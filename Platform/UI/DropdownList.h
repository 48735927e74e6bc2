#pragma once
// The open list of a dropdown: one entry a row, each as tall and wide as the dropdown, under it where
// there is room. A list longer than the screen is laid out in columns side by side, so every entry is
// on screen and can be tapped without scrolling. The list is made over everything else of the
// dropdown's canvas (the last child of its top element), so nothing covers it or takes its taps.

namespace Platform {
class SceneObject;
}

namespace Platform::UI {

class Dropdown;

/// Makes the open list of `dropdown`'s options; nullptr when the dropdown has no rectangle on screen.
SceneObject* BuildDropdownList(Dropdown& dropdown);

}  // namespace Platform::UI
