#include "DevPanel/Component/Cheat/CheatPresenter.h"

#include <string>
#include <utility>

#include "DevPanel/Component/Cheat/CheatView.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Extensions/ButtonExtensions.h"

namespace Vorn::Game::Component::Cheat {

using Extensions::ButtonExtensions;

CheatPresenter::CheatPresenter(CheatView& view, std::shared_ptr<ICheatService> service)
    : cheatView(view), cheatService(std::move(service)) {}

void CheatPresenter::Start() {
  Bind();
  ShowSavedValues();
}

void CheatPresenter::Bind() {
  // The service is captured, not the presenter: a widget event after the container is gone still
  // reaches a live object.
  auto service = cheatService;
  if (auto* control = cheatView.showSuccessBtn.get()) {
    _disposables.Add(ButtonExtensions::AddObservableClickEvent(
        control->myBtn.get(), [service] { service->OnShowSuccessBtnClicked(); }, true));
  }
  if (auto* control = cheatView.languageDrp.get()) {
    _disposables.Add(ButtonExtensions::AddObservableDropdownEvent(
        control->dropDown.get(), [service](int value) { service->OnLanguageChange(value); }));
  }
  if (auto* control = cheatView.adToggle.get()) {
    _disposables.Add(ButtonExtensions::AddObservableToogleEvent(
        control->toogle.get(), [service](bool state) { service->OnAdChange(state); }));
  }
  if (auto* control = cheatView.levelInputFld.get()) {
    _disposables.Add(ButtonExtensions::AddObservableInputFieldEvent(
        control->field.get(), [service](const std::string& value) { service->OnLevelInputFieldChange(value); }));
  }
}

void CheatPresenter::ShowSavedValues() {
  const auto& data = Data::DataView::Data();
  // Without notifying: a list shorter than the saved index shows its last entry but must not write
  // that entry back as the saved language.
  if (auto* control = cheatView.languageDrp.get()) {
    if (auto* list = control->dropDown.get()) list->SetValueWithoutNotify(data.Language);
    if (auto* header = control->header.get()) header->SetText("Language");
  }
  if (auto* control = cheatView.adToggle.get()) {
    if (auto* toggle = control->toogle.get()) toggle->SetIsOnWithoutNotify(data.IsAdActive);
  }
  if (auto* control = cheatView.levelInputFld.get()) {
    // Widened: a saved level of INT_MAX (the panel never sets one) still shows without overflow.
    if (auto* field = control->field.get()) field->SetTextWithoutNotify(std::to_string(data.CurrentLevel + 1LL));
  }
}

}  // namespace Vorn::Game::Component::Cheat
