/*
 * Ties the panel's controls to the saved settings. Initialize binds the click handlers first and
 * then draws both switches from the saved data; afterwards a switch click flips its saved flag and
 * redraws from that flag, so picture and data agree. Restoring purchases and loading a language
 * are handed over as bus messages, and a language load reports back through a callback that the
 * alive token cuts off after Dispose.
 */
#include "Runtime/Game/Component/Setting/SettingPresenter.h"

#include <memory>
#include <string>

#include "Platform/Device/Device.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Events/IAPEvents.h"
#include "Runtime/Events/LocalizatorEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Extensions/ButtonExtensions.h"
#include "Runtime/Game/Component/Setting/SettingButton.h"
#include "Runtime/Game/Component/Setting/SettingView.h"
#include "Runtime/Utils/VornLogger.h"
#include "Runtime/Utils/WebAddress.h"

namespace Vorn::Game::Component::Setting {

using Events::VornBus;
using Extensions::ButtonExtensions;
using Utils::VornLogger;

SettingPresenter::SettingPresenter(SettingView& view) : settingView(view) {}

void SettingPresenter::Initialize() {
  if (settingView.versionTxt) settingView.versionTxt->SetText(Platform::Device::appVersion());
  auto bind = [this](Platform::UI::Button* button, void (SettingPresenter::*action)()) {
    // The handler captures this, so its binding goes into _disposables and ends in Dispose.
    _disposables.Add(ButtonExtensions::AddObservableClickEvent(button, [this, action] { (this->*action)(); }));
  };
  bind(settingView.soundBtn ? settingView.soundBtn->Btn() : nullptr, &SettingPresenter::OnSoundButtonClicked);
  bind(settingView.vibrateBtn ? settingView.vibrateBtn->Btn() : nullptr, &SettingPresenter::OnVibrateButtonClicked);
  bind(settingView.privacyBtn.get(), &SettingPresenter::OnPrivacyButtonClicked);
  bind(settingView.restoreBtn.get(), &SettingPresenter::OnRestoreButtonClicked);

  const auto& data = Data::DataView::Data();
  SetButton(settingView.soundBtn.get(), data.IsSoundOpen);
  SetButton(settingView.vibrateBtn.get(), data.IsVibrationOpen);
}

void SettingPresenter::Dispose() {
  _alive.End();
  _disposables.Dispose();
}

void SettingPresenter::SetButton(SettingButton* button, bool state) {
  // A switch may be missing from the scene, as may its image or its mark; whatever is there is
  // still updated.
  if (!button) return;
  if (button->backImg) button->backImg->SetSprite(state ? settingView.activeSpt : settingView.passiveSpt);
  if (button->notObj) button->notObj->SetActive(!state);
}

void SettingPresenter::OnSoundButtonClicked() {
  auto& data = Data::DataView::Data();
  data.IsSoundOpen = !data.IsSoundOpen;
  SetButton(settingView.soundBtn.get(), data.IsSoundOpen);
}

void SettingPresenter::OnVibrateButtonClicked() {
  auto& data = Data::DataView::Data();
  data.IsVibrationOpen = !data.IsVibrationOpen;
  SetButton(settingView.vibrateBtn.get(), data.IsVibrationOpen);
}

void SettingPresenter::OnPrivacyButtonClicked() {
  const std::string& address = Data::DataView::Data().PrivacyPolicy;
  if (!Utils::WebAddress::IsOpenable(address)) {
    VornLogger::LogWarning("The privacy policy address is not an http or https address; not opened: \"" + address +
                           "\"");
    return;
  }
  Platform::Device::OpenURL(address);
}

void SettingPresenter::OnRestoreButtonClicked() { VornBus::Publish(Events::IAPEvents::ON_RESTOREBUTTON_CLICKED); }

void SettingPresenter::OnDropdownButtonClicked(int index) {
  // One load at a time: a choice made while the flag is set is dropped, not queued for later.
  if (_isLanguageLoading) return;
  // Accepts 0 to 27; both -1 and 28 are refused before anything is saved or shown.
  if (index < 0 || index >= LanguageCount) {
    VornLogger::LogWarning("There is no language " + std::to_string(index) + "; the language stays as it is");
    return;
  }
  // The panel and the flag are set before the publish, so an answer given inside Publish itself
  // still finds them set and clears them. Set afterwards, they would stay on after such an answer.
  ShowLoading(true);
  _isLanguageLoading = true;
  Data::DataView::Data().Language = index;
  auto load = std::make_shared<Events::LocalizatorEvents::OnLoad>();
  // The bool of the answer is ignored: whatever it says, the panel closes and the next choice is
  // accepted.
  load->OnComplete = _alive.Guard([this](bool) {
    _isLanguageLoading = false;
    ShowLoading(false);
  });
  VornBus::Publish(load);
}

void SettingPresenter::SetDropdown(Platform::UI::Dropdown* dropdown, int index) {
  if (dropdown) dropdown->SetValueWithoutNotify(index);
}

void SettingPresenter::ShowLoading(bool shown) {
  if (settingView.loadingPanel) settingView.loadingPanel->SetActive(shown);
}

}  // namespace Vorn::Game::Component::Setting
