/*
 * Builds the clicker scene from its data file: scope, camera, bananas, then the view with its two
 * labels. Build creates the objects and fills the scope's public fields, from which ClickerScope
 * later registers what the managers need. Registration only hands Build to the scene loader under
 * the scene's name.
 */
#include "Levels/Clicker/ClickerLevelScene.h"

#include <optional>
#include <string>

#include "Levels/Clicker/Banana.h"
#include "Levels/Clicker/ClickerLevelData.h"
#include "Levels/Clicker/ClickerScope.h"
#include "Levels/Clicker/ClickerUIView.h"
#include "Platform/Physics/SphereCollider.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/ParticleSystem.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Runtime/Game/Levels/Common/LevelUI.h"
#include "Runtime/Game/Levels/Common/MainCamera.h"

namespace Vorn::Game::Levels::Banana {
namespace {

using Common::AddLabel;
using Common::ScreenElement;
using Platform::Scene;
namespace UI = Platform::UI;

UI::Text* MakeLabel(Scene& scene, const std::string& name, const ClickerLevelData::Label& values) {
  return AddLabel(ScreenElement(scene, name, values.rect), values.text, values.fontSize);
}

void Build(Scene& scene) {
  const std::optional<ClickerLevelData> loaded = ClickerLevelData::Load();
  // Returns before the first object is created, so faulty data gives an empty scene and not a
  // half-built one.
  if (!loaded) return;  // the error line names the fault
  const ClickerLevelData& data = *loaded;

  // The scope comes first so that it is built before anything else wakes; its fields are set below,
  // before the scene's objects wake.
  auto* scope = scene.CreateSceneObject("ClickerScope")->AddComponent<ClickerScope>();

  Common::AddMainCamera(scene, data.cameraPosition)->SetFieldOfView(data.fieldOfView);

  // One material is shared by all the bananas, so a change to it shows on every one of them.
  auto material = Platform::Material::Create("Banana");
  for (const ClickerLevelData::BananaEntry& entry : data.bananas) {
    Platform::SceneObject* object = scene.CreateSceneObject(entry.name);
    object->transform()->SetPosition(entry.position);
    object->AddComponent<Platform::MeshRenderer>()->SetSharedMaterial(material);
    object->AddComponent<Platform::SphereCollider>()->SetRadius(data.bananaRadius);
    // The burst sits on a child object of the banana and so moves with it.
    auto* burst = scene.CreateSceneObject(entry.name + "Particle", object->transform())->AddComponent<Platform::ParticleSystem>();
    burst->SetDuration(0.5f);
    auto* banana = object->AddComponent<Banana>();
    banana->particle = burst;
    // The scope's list keeps the order of the data file, and the first entry is the one that
    // receives the clicks.
    scope->bananas.emplace_back(banana);
  }

  auto* view = scene.CreateSceneObject("ClickerUIView")->AddComponent<ClickerUIView>();
  view->scoreTxt = MakeLabel(scene, "ScoreText", data.scoreText);
  view->plusTxt = MakeLabel(scene, "PlusText", data.plusText);
  // Configure throws if this is still unset when the scope is built.
  scope->clickerUIView = view;
}

}  // namespace

void RegisterClickerLevelScene() { Platform::SceneLoader::Register(kClickerSceneName, Build); }

}  // namespace Vorn::Game::Levels::Banana
