/*
 * Builds the league page as a column of row objects plus one controller object that carries the
 * leaderboard logic. Each row is a background image, a number text and a nickname text tied
 * together by a LeadItem. The setter and the manager share the rival rows, and only the setter is
 * given the player's row.
 */
#include "Scenes/LeaguePage.h"

#include <string>

#include "Platform/Scene/SceneObject.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Runtime/Game/Component/Leaderboard/LeadItem.h"
#include "Runtime/Game/Component/Leaderboard/LeadManager.h"
#include "Runtime/Game/Component/Leaderboard/LeadSetter.h"
#include "Runtime/Game/Component/Leaderboard/Nicknames.h"

namespace Vorn::Scenes {
namespace {

namespace UI = Platform::UI;
namespace Leaderboard = Vorn::Game::Component::Leaderboard;

const glm::vec4 kPlayerColor{1.0f, 0.78f, 0.22f, 1.0f};
const glm::vec4 kRivalColor{0.92f, 0.92f, 0.95f, 1.0f};

UI::Text* RowText(Platform::Scene& scene, const char* name, UI::RectTransform* row, float x, float width) {
  auto* rect = UI::CreateElement(scene, name, row);
  rect->SetSizeDelta({width, 80});
  // With the widths passed by Row, the number spans -460 to -300 and the nickname -220 to 420, so
  // they don't overlap and stay inside the row's 960 units.
  rect->SetAnchoredPosition({x, 0});
  auto* text = rect->sceneObject()->AddComponent<UI::Text>();
  text->SetRaycastTarget(false);
  text->SetFontSize(36);
  return text;
}

// Rows stack down the page, 120 pixels apart, the player's own row last.
Leaderboard::LeadItem* Row(Platform::Scene& scene, const std::string& name, UI::RectTransform* page, int line) {
  auto* rect = UI::CreateElement(scene, name, page);
  rect->SetSizeDelta({960, 100});
  rect->SetAnchoredPosition({0, 540.0f - 120.0f * static_cast<float>(line)});
  auto* back = rect->sceneObject()->AddComponent<UI::Image>();
  back->SetRaycastTarget(false);
  auto* item = rect->sceneObject()->AddComponent<Leaderboard::LeadItem>();
  item->backImg = back;
  item->selectedColor = kPlayerColor;
  item->unselectedColor = kRivalColor;
  item->lineNumTxt = RowText(scene, "Number", rect, -380, 160);
  item->nickTxt = RowText(scene, "Nickname", rect, 100, 640);
  return item;
}

}  // namespace

UI::RectTransform* BuildLeaguePage(Platform::Scene& scene, UI::RectTransform* parent) {
  auto* page = UI::CreateElement(scene, "LeaguePage", parent);
  page->SetSizeDelta({1000, 1300});
  // The rows are made before the object of the manager, so they are created when it is enabled.
  std::vector<Platform::Ref<Leaderboard::LeadItem>> rows;
  for (int i = 0; i < kLeagueRows; ++i) rows.emplace_back(Row(scene, "Row" + std::to_string(i), page, i));
  auto* you = Row(scene, "YouRow", page, kLeagueRows);

  auto* controller = scene.CreateSceneObject("League", page->transform());
  auto* setter = controller->AddComponent<Leaderboard::LeadSetter>();
  setter->leadPool = rows;
  setter->youLeadItem = you;
  auto* manager = controller->AddComponent<Leaderboard::LeadManager>();
  manager->leadPool = rows;
  manager->nicknames = Leaderboard::Nicknames::Load();
  manager->leadSetter = setter;
  // The two components point at each other, so this link has to wait until both exist.
  setter->leadManager = manager;
  return page;
}

}  // namespace Vorn::Scenes
