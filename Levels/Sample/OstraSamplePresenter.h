#pragma once
// Binds the sample level's buttons to its manager and follows language changes; releases both when
// the level's scope ends.

#include <memory>

#include "Levels/Sample/IOstraSampleManager.h"
#include "Levels/Sample/OstraSampleView.h"
#include "Platform/DI/EntryPoints.h"
#include "Platform/Rx/Disposable.h"
#include "Platform/Scene/Ref.h"
#include "Runtime/Game/Localization/ILocalizatorService.h"

namespace Vorn::Game::Levels::OstraSample {

class OstraSamplePresenter : public Platform::DI::IDisposable {
 public:
  OstraSamplePresenter(OstraSampleView* view, std::shared_ptr<IOstraSampleManager> manager,
                       std::shared_ptr<Localization::ILocalizatorService> localizator);

  /// Success button -> OnCloseBtnClicked, fail button -> OnFailBtnClicked (with the button sound);
  /// SetText on every language change.
  void Initialize();
  /// Unsubscribes SetText and releases the button bindings.
  void Dispose() override;

 private:
  void SetText();

  Platform::Rx::CompositeDisposable _disposables;
  Platform::Ref<OstraSampleView> ostraSampleView;
  std::shared_ptr<IOstraSampleManager> ostraSampleManager;
  std::shared_ptr<Localization::ILocalizatorService> localizatorService;  // held for the level's texts
};

}  // namespace Vorn::Game::Levels::OstraSample
