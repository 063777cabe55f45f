/*
 * Routes pointer events to areas. A press on a free area creates a grip, later events of that
 * pointer go to the gripped area, and the area's release erases the grip through Forget. During a
 * drag, an enclosing area may take the grip over.
 */
#include "engine/ui/pointer_router.h"

#include <utility>

#include "engine/scene/guard.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_area.h"
#include "engine/ui/ui_layout.h"

namespace engine {
namespace {

PointerArea* FrontAreaAt(Vec2 pixel) { return AreaAt(LayOutCanvases(), pixel); }

// A busy or disabled area refuses the pointer, which is then dropped rather than passed to what
// lies beneath.
bool IsFree(const PointerArea* area) {
  return area && area->IsRunning() && area->interactable && !area->IsHeld();
}

}  // namespace

void PointerRouter::OnInput() {
  using Kind = PointerEvent::Kind;
  // Reset before any event, so all fingers in this frame compete for one click.
  clicked_ = false;
  for (const PointerEvent& event : World::Current().input.PointerEvents()) {
    if (event.kind == Kind::Down) {
      PointerArea* area = FrontAreaAt(event.position);
      if (IsFree(area)) Grab(event.id, *area, event.position);
    } else if (const auto grip = grips_.find(event.id); grip != grips_.end()) {
      PointerArea& area = *grip->second.area;
      if (event.kind == Kind::Move) {
        Drag(event.id, area, grip->second.origin, event.position);
      } else {
        // Only a lift needs the layout; a cancelled pointer is released as not tapped.
        area.Release(event.kind == Kind::Up && FrontAreaAt(event.position) == &area);
      }
    }
  }
}

void PointerRouter::Forget(const PointerArea& area) {
  std::erase_if(grips_, [&area](const auto& grip) { return grip.second.area.Get() == &area; });
}

bool PointerRouter::ClaimClick() { return !std::exchange(clicked_, true); }

void PointerRouter::Grab(int id, PointerArea& area, Vec2 origin) {
  // Recorded before Press, so that a release from inside its callbacks finds a grip to erase.
  grips_[id] = {area, origin};
  area.Press(origin);
}

void PointerRouter::Drag(int id, PointerArea& pressed, Vec2 origin, Vec2 pixel) {
  PointerArea* holder = &pressed;
  const SceneObject* parent = holder->Object().Parent();
  PointerArea* outer = parent ? parent->GetInParents<PointerArea>() : nullptr;
  const Vec2 travel = Canvas::FromWindow(pixel) - Canvas::FromWindow(origin);
  if (IsFree(outer) && outer->ClaimsDrag(travel)) {
    // Not tapped, so the button under the thumb does not click when its page is dragged.
    holder->Release(false);
    // Keeps the first touch as the origin, so the new holder also counts the travel made so far.
    Grab(id, *outer, origin);
    holder = outer;
  }
  Guarded(*holder, [&] { holder->OnDrag(pixel); });
}

}  // namespace engine
