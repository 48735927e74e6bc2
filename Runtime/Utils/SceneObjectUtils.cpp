/*
 * Walks the list once and switches each non-null element by whether its position equals the index;
 * null entries still count as positions.
 */
#include "Runtime/Utils/SceneObjectUtils.h"

namespace Vorn::Utils {

void SceneObjectUtils::OpenOne(const std::vector<Platform::SceneObject*>& arr, int index) {
  for (int i = 0; i < static_cast<int>(arr.size()); ++i) {
    if (arr[i]) arr[i]->SetActive(i == index);
  }
}

void SceneObjectUtils::OpenOne(const std::vector<Platform::Transform*>& arr, int index) {
  for (int i = 0; i < static_cast<int>(arr.size()); ++i) {
    if (arr[i]) arr[i]->sceneObject()->SetActive(i == index);
  }
}

}  // namespace Vorn::Utils
