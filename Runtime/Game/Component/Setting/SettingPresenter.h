#pragma once
// The settings panel's presenter: shows the version and the two switches, flips sound and vibration in
// the saved state (saved with the rest of it), opens the privacy policy in the browser and asks for a
// restore of purchases. It also holds the language choice, which no control of the panel is bound to.

#include "Platform/DI/EntryPoints.h"
#include "Platform/Rx/Disposable.h"
#include "Platform/UI/Dropdown.h"
#include "Runtime/Game/Component/Result/AliveToken.h"

namespace Vorn::Game::Component::Setting {

class SettingButton;
class SettingView;

class SettingPresenter : public Platform::DI::IInitializable, public Platform::DI::IDisposable {
 public:
  explicit SettingPresenter(SettingView& view);

  /// Sets the version text, binds the four buttons and shows both switches from the saved state.
  void Initialize() override;
  /// Ends the bindings; a language load still under way no longer touches the panel.
  void Dispose() override;

  void OnSoundButtonClicked();
  void OnVibrateButtonClicked();
  /// Opens the saved privacy-policy address when it is an absolute http or https address; anything
  /// else is logged and not opened.
  void OnPrivacyButtonClicked();
  void OnRestoreButtonClicked();

  /// Stores language `index` and asks for it to be loaded, the loading panel shown until it answers.
  /// Ignored while a load is under way; an index that is not one of the game's languages is refused.
  void OnDropdownButtonClicked(int index);
  /// Sets the dropdown's value without notifying its listeners.
  void SetDropdown(Platform::UI::Dropdown* dropdown, int index);

  /// Shows `state` on a switch: the on or off picture, the "off" mark while off.
  void SetButton(SettingButton* button, bool state);

  bool IsLanguageLoading() const { return _isLanguageLoading; }

  /// The number of languages the game has (indexes 0 to 27).
  static constexpr int LanguageCount = 28;

 private:
  void ShowLoading(bool shown);

  Platform::Rx::CompositeDisposable _disposables;
  SettingView& settingView;
  bool _isLanguageLoading = false;
  Result::AliveToken _alive;
};

}  // namespace Vorn::Game::Component::Setting
