#include "Levels/Sample/SampleLevelScene.h"

#include <optional>
#include <string>

#include "Levels/Sample/OstraSampleScope.h"
#include "Levels/Sample/OstraSampleView.h"
#include "Levels/Sample/SampleLevelData.h"
#include "Platform/Render/Camera.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/SceneManager.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Slider.h"
#include "Platform/UI/Text.h"

namespace Vorn::Game::Levels::OstraSample {
namespace {

using Platform::Scene;
using Platform::UI::RectTransform;

// A screen element centred on rect.xy with size rect.zw.
RectTransform* Element(Scene& scene, const std::string& name, const glm::vec4& rect, RectTransform* parent = nullptr) {
  RectTransform* element = Platform::UI::CreateElement(scene, name, parent);
  element->SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
  element->SetSizeDelta(glm::vec2(rect.z, rect.w));
  element->SetScreenPosition(glm::vec2(rect.x, rect.y));
  return element;
}

Platform::UI::Button* MakeButton(Scene& scene, const std::string& name, const glm::vec4& rect, const std::string& text) {
  RectTransform* element = Element(scene, name, rect);
  element->gameObject()->AddComponent<Platform::UI::Image>()->SetSprite(name);
  auto* button = element->gameObject()->AddComponent<Platform::UI::Button>();
  RectTransform* labelElement = Platform::UI::CreateElement(scene, name + "Label", element);
  labelElement->SetSizeDelta(glm::vec2(rect.z, rect.w));
  auto* label = labelElement->gameObject()->AddComponent<Platform::UI::Text>();
  label->SetText(text);
  label->SetRaycastTarget(false);
  return button;
}

void Build(Scene& scene) {
  const std::optional<SampleLevelData> loaded = SampleLevelData::Load();
  if (!loaded) return;  // the error line names the fault
  const SampleLevelData& data = *loaded;

  // The scope comes first so that it is built before anything else wakes; its view is set below,
  // before the scene's objects wake.
  auto* scope = scene.CreateGameObject("OstraSampleScope")->AddComponent<OstraSampleScope>();

  Platform::GameObject* cameraObject = scene.CreateGameObject("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->AddComponent<Platform::Camera>();

  auto* successBtn = MakeButton(scene, "SuccessButton", data.successButton, "Success");
  auto* failBtn = MakeButton(scene, "FailButton", data.failButton, "Fail");
  RectTransform* sliderElement = Element(scene, "Slider", data.slider);
  sliderElement->gameObject()->AddComponent<Platform::UI::Image>()->SetSprite("SliderBackground");
  auto* slider = sliderElement->gameObject()->AddComponent<Platform::UI::Slider>();
  slider->SetRange(data.sliderRange.x, data.sliderRange.y);

  auto* view = scene.CreateGameObject("OstraSampleView")->AddComponent<OstraSampleView>();
  view->successBtn = successBtn;
  view->failBtn = failBtn;
  view->slider = slider;
  scope->sampleView = view;
}

}  // namespace

void RegisterSampleLevelScene() { Platform::SceneManager::Register(kSampleSceneName, Build); }

}  // namespace Vorn::Game::Levels::OstraSample
