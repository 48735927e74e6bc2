#pragma once
// The sample level's rules: either button ends the play, the first press deciding the result.

#include "Levels/Sample/IOstraSampleManager.h"
#include "Levels/Sample/OstraSampleView.h"
#include "Platform/Scene/Ref.h"

namespace Vorn::Game::Levels::OstraSample {

class OstraSampleManager : public IOstraSampleManager {
 public:
  /// The end message's ShowDelay for both results.
  static constexpr float kShowDelay = 0.0f;

  explicit OstraSampleManager(OstraSampleView* view) : ostraSampleView(view) {}

  void PrintTexts() override;
  void OnCloseBtnClicked() override;
  void OnFailBtnClicked() override;

  /// True once the play has ended.
  bool IsEnded() const { return ended; }

 private:
  Platform::Ref<OstraSampleView> ostraSampleView;
  bool ended = false;
};

}  // namespace Vorn::Game::Levels::OstraSample
