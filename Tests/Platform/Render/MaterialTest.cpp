/*
 * Checks which value a renderer ends up using when a material is shared, copied for one renderer,
 * overridden by a property block or assigned directly. Two renderers start on the same material,
 * so a change through one can be compared with what the other still sees. The Effective calls give
 * the result after the block and the material are combined, while reads on the material itself
 * show whether it was altered.
 */
#include <gtest/gtest.h>

#include "Platform/Loop/Player.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/MaterialOverrides.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Scene/SceneLoader.h"

using namespace Platform;

namespace {

class MaterialTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Player::Reset();
    shared = Material::Create("Tile");
    shared->SetColor("_BaseColor", Color::white());
    shared->SetFloat("_Smoothness", 0.5f);
    a = SceneLoader::CreateSceneObject("A")->AddComponent<MeshRenderer>();
    b = SceneLoader::CreateSceneObject("B")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
  }
  void TearDown() override { Player::Reset(); }

  std::shared_ptr<Material> shared;
  MeshRenderer* a = nullptr;
  MeshRenderer* b = nullptr;
};

TEST_F(MaterialTest, SharedChangesReachEveryRendererButOwnCopiesStayPut) {
  shared->SetFloat("_Smoothness", 0.8f);
  EXPECT_FLOAT_EQ(b->EffectiveFloat("_Smoothness"), 0.8f);

  // The first material() call copies the shared material and puts the copy on this renderer, so
  // sharedMaterial() returns the copy from then on. Code that only wants to read should use
  // sharedMaterial() to stay linked to the others.
  std::shared_ptr<Material> own = a->material();
  ASSERT_NE(own, shared);
  EXPECT_EQ(own->name(), "Tile (Instance)");
  EXPECT_EQ(a->material(), own) << "the copy is made once";
  EXPECT_EQ(a->sharedMaterial(), own);
  EXPECT_EQ(own->GetColor("_BaseColor"), Color::white());

  own->SetColor("_BaseColor", Color::red());
  EXPECT_EQ(a->EffectiveColor("_BaseColor"), Color::red());
  EXPECT_EQ(b->EffectiveColor("_BaseColor"), Color::white());
  EXPECT_EQ(shared->GetColor("_BaseColor"), Color::white());
}

TEST_F(MaterialTest, PropertyBlockOverridesOneRendererWithoutTouchingTheMaterial) {
  MaterialOverrides block;
  // The call fills the block passed in; a renderer without overrides leaves it empty.
  a->GetPropertyBlock(block);
  EXPECT_TRUE(block.isEmpty());
  block.SetColor("_BaseColor", Color(0, 1, 0, 0.5f));
  block.SetVector("_BaseMap_ST", {1, 1, 0.5f, 0});
  a->SetPropertyBlock(block);
  block.SetColor("_BaseColor", Color::black());  // the renderer kept a copy

  EXPECT_EQ(a->EffectiveColor("_BaseColor"), Color(0, 1, 0, 0.5f));
  EXPECT_EQ(a->EffectiveVector("_BaseMap_ST"), glm::vec4(1, 1, 0.5f, 0));
  EXPECT_FLOAT_EQ(a->EffectiveFloat("_Smoothness"), 0.5f) << "what the block lacks comes from the material";
  EXPECT_EQ(b->EffectiveColor("_BaseColor"), Color::white());
  EXPECT_EQ(a->sharedMaterial(), shared);
  // The override lives on the renderer alone: the material doesn't even gain the property name.
  EXPECT_FALSE(shared->HasVector("_BaseMap_ST"));
}

TEST_F(MaterialTest, AssignedMaterialIsUsedAsItIs) {
  auto red = Material::Create("Red");
  // The color set without a name is the one read back as _BaseColor below.
  red->SetColor(Color::red());
  a->SetMaterial(red);
  // After SetMaterial, material() hands back the same object and makes no copy, unlike after
  // SetSharedMaterial in the fixture.
  EXPECT_EQ(a->material(), red);
  EXPECT_EQ(a->material()->color(), Color::red());
  EXPECT_EQ(a->EffectiveColor("_BaseColor"), Color::red());

  auto texture = Texture::Create("Shirt3");
  MaterialOverrides block;
  block.SetTexture("_MainTex", texture);
  b->SetPropertyBlock(block);
  EXPECT_EQ(b->EffectiveTexture("_MainTex"), texture);
  // A texture found in neither block nor material reads as null.
  EXPECT_EQ(a->EffectiveTexture("_MainTex"), nullptr);
}

}  // namespace
