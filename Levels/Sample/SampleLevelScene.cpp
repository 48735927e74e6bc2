/*
 * Loads the sample level's values and builds its scope, camera, buttons, slider and view from
 * them. The view gathers the controls, and the scope receives the view last, ready for its
 * Configure to register it.
 */
#include "Levels/Sample/SampleLevelScene.h"

#include <optional>
#include <string>

#include "Levels/Sample/OstraSampleScope.h"
#include "Levels/Sample/OstraSampleView.h"
#include "Levels/Sample/SampleLevelData.h"
#include "Platform/Render/Camera.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Slider.h"
#include "Platform/UI/Text.h"
#include "Runtime/Game/Levels/Common/LevelUI.h"
#include "Runtime/Game/Levels/Common/MainCamera.h"

namespace Vorn::Game::Levels::OstraSample {
namespace {

using Common::AddButton;
using Common::ScreenElement;
using Platform::Scene;
using Platform::UI::RectTransform;

void Build(Scene& scene) {
  const std::optional<SampleLevelData> loaded = SampleLevelData::Load();
  // Returning before the first object is created leaves the scene empty rather than half built.
  if (!loaded) return;  // the error line names the fault
  const SampleLevelData& data = *loaded;

  // The scope comes first so that it is built before anything else wakes; its view is set below,
  // before the scene's objects wake.
  auto* scope = scene.CreateSceneObject("OstraSampleScope")->AddComponent<OstraSampleScope>();

  Common::AddMainCamera(scene);

  auto* successBtn = AddButton(scene, ScreenElement(scene, "SuccessButton", data.successButton), "Success");
  auto* failBtn = AddButton(scene, ScreenElement(scene, "FailButton", data.failButton), "Fail");
  RectTransform* sliderElement = ScreenElement(scene, "Slider", data.slider);
  sliderElement->sceneObject()->AddComponent<Platform::UI::Image>()->SetSprite("SliderBackground");
  auto* slider = sliderElement->sceneObject()->AddComponent<Platform::UI::Slider>();
  // SampleLevelData's checks have already refused a range whose lower end is not below its upper
  // end.
  slider->SetRange(data.sliderRange.x, data.sliderRange.y);

  auto* view = scene.CreateSceneObject("OstraSampleView")->AddComponent<OstraSampleView>();
  view->successBtn = successBtn;
  view->failBtn = failBtn;
  view->slider = slider;
  // Configure throws if this is still unset when the scope is built.
  scope->sampleView = view;
}

}  // namespace

// Only stores the builder under the scene's name; the data file is read when Build runs.
void RegisterSampleLevelScene() { Platform::SceneLoader::Register(kSampleSceneName, Build); }

}  // namespace Vorn::Game::Levels::OstraSample
