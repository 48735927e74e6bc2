/*
 * Turns a rate, either the field or an entry of the list, into the content's x position through
 * Place, which does nothing without a content rectangle.
 */
#include "Runtime/Game/Component/Main/ProgressUI.h"

#include <string>

#include "Runtime/Utils/MathUtils.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::Game::Component::Main {

void ProgressUI::OnValidate() { Place(rate); }

void ProgressUI::SetScrollRate(int index) {
  if (index < 0 || index >= static_cast<int>(scrollRateByShow.size())) {
    Utils::VornLogger::LogError("ProgressUI: scroll rate " + std::to_string(index) + " is outside the " +
                                std::to_string(scrollRateByShow.size()) + " rates set; the content stays.");
    return;
  }
  // The rate field is left as it was, so a later OnValidate moves the content back to that field's
  // position.
  Place(scrollRateByShow[static_cast<std::size_t>(index)]);
}

void ProgressUI::Place(float value) {
  if (auto* content = contentRect.get()) {
    content->SetAnchoredPosition({Utils::MathUtils::Remap(value, 0.0f, 1.0f, minValue, maxValue), 0.0f});
  }
}

}  // namespace Vorn::Game::Component::Main
