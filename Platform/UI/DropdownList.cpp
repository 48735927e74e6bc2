/*
 * Builds the open list as new scene elements placed in screen pixels. The dropdown's drawn
 * rectangle sets the entry size, the grid of columns and rows follows from it, and entries are
 * placed from the top-left corner of the clamped backdrop. Each entry carries a DropdownItem that
 * leads its tap back to the dropdown. Nothing here keeps the list, so the caller must hold the
 * result and destroy it.
 */
#include "Platform/UI/DropdownList.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Platform/Input/Screen.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/UI/Dropdown.h"
#include "Platform/UI/DropdownItem.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"

namespace Platform::UI {
namespace {

constexpr glm::vec4 kBackColour{0.15f, 0.15f, 0.18f, 0.95f};
constexpr glm::vec4 kEntryColour{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kChosenColour{0.72f, 0.85f, 1.0f, 1.0f};
constexpr glm::vec4 kLabelColour{0.1f, 0.1f, 0.12f, 1.0f};
constexpr float kGap = 4;  // pixels between entries

// Puts the element's bottom-left corner at min. The position set is the pivot's, hence the added
// share of the size: 100 wide, pivot 0.5 and min 20 gives 70. The size delta is the full size only
// while the anchors coincide.
RectTransform* Place(Scene& scene, const std::string& name, RectTransform* parent, glm::vec2 min, glm::vec2 size) {
  RectTransform* rect = CreateElement(scene, name, parent);
  rect->SetSizeDelta(size);
  rect->SetScreenPosition(min + size * rect->pivot());
  return rect;
}

}  // namespace

SceneObject* BuildDropdownList(Dropdown& dropdown) {
  auto* own = dropdown.sceneObject()->Get<RectTransform>();
  Scene* scene = dropdown.sceneObject()->scene();
  if (!own || !scene) return nullptr;
  const Rect box = own->DrawnScreenRect();
  if (box.width <= 0 || box.height <= 0) return nullptr;
  RectTransform* top = own;
  while (RectTransform* above = top->ParentRectTransform()) top = above;

  const auto& options = dropdown.options();
  // At least 1, since no options would make columns 0, and rows is divided by it.
  const int count = std::max(1, static_cast<int>(options.size()));
  const float screenWidth = static_cast<float>(Screen::width()), screenHeight = static_cast<float>(Screen::height());
  // Whole entries that fit the height: a screen 720 high and entries 46 high give 716 / 50, so 14.
  const int perColumn = std::max(1, static_cast<int>((screenHeight - kGap) / (box.height + kGap)));
  const int columns = (count + perColumn - 1) / perColumn;
  // Evens out the columns: 30 options at 14 a column need 3 columns, which then hold 10 rows each.
  const int rows = (count + columns - 1) / columns;
  const glm::vec2 size{static_cast<float>(columns) * (box.width + kGap) + kGap,
                       static_cast<float>(rows) * (box.height + kGap) + kGap};
  // Under the dropdown, its left edges lined up, moved as little as it takes to stay on screen.
  const glm::vec2 min{std::clamp(box.x - kGap, 0.0f, std::max(0.0f, screenWidth - size.x)),
                      std::clamp(box.y - size.y, 0.0f, std::max(0.0f, screenHeight - size.y))};

  RectTransform* list = Place(*scene, "DropdownList", top, min, size);
  // Last in the top element, and as high in the draw order as the dropdown: over everything beside it.
  list->SetDrawOrder(own->DrawOrder());
  list->sceneObject()->AddComponent<Image>()->SetColor(kBackColour);
  for (int i = 0; i < static_cast<int>(options.size()); ++i) {
    const int column = i / rows, row = i % rows;
    // Columns fill from the top down while y grows upwards, so row 0 ends one gap below the
    // backdrop's top edge.
    const glm::vec2 at{min.x + kGap + static_cast<float>(column) * (box.width + kGap),
                       min.y + size.y - static_cast<float>(row + 1) * (box.height + kGap)};
    RectTransform* entry = Place(*scene, "Item " + std::to_string(i), list, at, box.size());
    entry->sceneObject()->AddComponent<Image>()->SetColor(i == dropdown.value() ? kChosenColour : kEntryColour);
    auto* item = entry->sceneObject()->AddComponent<DropdownItem>();
    item->owner = &dropdown;
    item->index = i;
    auto* label = Place(*scene, "Label", entry, at, box.size())->sceneObject()->AddComponent<Text>();
    label->SetText(options[static_cast<size_t>(i)]);
    label->SetFontSize(static_cast<int>(std::lround(box.height * 0.45f)));
    label->SetColor(kLabelColour);
    label->SetRaycastTarget(false);
  }
  return list->sceneObject();
}

}  // namespace Platform::UI
