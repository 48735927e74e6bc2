/*
 * Shows a copy of a chosen element on the focus panel and ties the copy's button to the original.
 * OnFocused clears the previous copy, makes a new one under hereParentTra and lines it up with the
 * element; OnUnfocused clears it and hides the panel. _copyBinding belongs to the current copy and
 * is released before that copy is destroyed.
 */
#include "Runtime/Game/Component/Focuser/FocuserView.h"

#include <vector>

#include "Platform/UI/RectTransform.h"
#include "Runtime/Events/FocuserEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Extensions/ButtonExtensions.h"
#include "Runtime/Game/Component/Focuser/ElementCopy.h"
#include "Runtime/Game/Component/Focuser/FocuserPresenter.h"

namespace Vorn::Game::Component::Focuser {

using Events::FocuserEvents;
using Events::VornBus;
using Platform::DI::Lifetime;
using Platform::DI::Resolver;

void FocuserView::ClearCopies() {
  _copyBinding.Dispose();
  Platform::Transform* parent = hereParentTra.get();
  if (!parent) return;
  // Works on its own list, so destroying a child cannot disturb the loop. Everything under
  // hereParentTra goes, so that parent should hold nothing but copies.
  std::vector<Platform::Transform*> children = parent->Children();
  for (Platform::Transform* child : children) child->sceneObject()->Destroy();
}

void FocuserView::OnFocused(Platform::Ref<Platform::Transform> element) {
  if (panel) panel->SetActive(true);
  // Clearing first keeps one copy at a time when a second focus comes without an unfocus between
  // them.
  ClearCopies();
  Platform::Transform* parent = hereParentTra.get();
  // With no element the panel stays shown but empty.
  if (!element || !parent) return;
  Platform::Transform* copy = CopyElement(*element, *parent);
  copy->SetPosition(element->position());
  // A UI element is placed by its rectangle: put the copy's pivot on the element's screen point.
  auto* copyRect = copy->sceneObject()->Get<Platform::UI::RectTransform>();
  auto* elementRect = element->sceneObject()->Get<Platform::UI::RectTransform>();
  if (copyRect && elementRect) copyRect->SetScreenPosition(elementRect->ScreenPosition());
  auto* copyButton = copy->sceneObject()->Get<Platform::UI::Button>();
  auto* elementButton = element->sceneObject()->Get<Platform::UI::Button>();
  if (copyButton && elementButton) {
    // CopyElement leaves the click action out, so it is linked here. The binding is stored so that
    // the next ClearCopies can undo it.
    _copyBinding = Extensions::ButtonExtensions::CopyButtonClickEvent(copyButton, elementButton);
  }
}

void FocuserView::OnUnfocused() {
  ClearCopies();
  if (panel) panel->SetActive(false);
}

void FocuserView::Register(Platform::DI::ScopeBuilder& builder) {
  builder.RegisterComponent(*this);
  builder.Register<FocuserPresenter>(Lifetime::Singleton, [](Resolver& r) {
    return std::make_shared<FocuserPresenter>(r.Resolve<FocuserView>());
  });
}

void FocuserView::OnDestroyed() {
  // The bus must not call a view that is gone.
  VornBus::Unsubscribe(FocuserEvents::ON_FOCUSED, this, &FocuserView::OnFocused);
  // The event and handler pairs must match those subscribed in FocuserPresenter::Initialize.
  VornBus::Unsubscribe(FocuserEvents::ON_UNFOCUSED, this, &FocuserView::OnUnfocused);
  _copyBinding.Dispose();
}

}  // namespace Vorn::Game::Component::Focuser
