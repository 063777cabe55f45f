/*
 * Pairs each press with one release and runs the control's own handler before the public callback.
 * A release also makes the router drop its grip, whether it came from a pointer, a control or
 * disabling.
 */
#include "engine/ui/pointer_area.h"

#include <utility>

#include "engine/scene/guard.h"
#include "engine/scene/world.h"
#include "engine/ui/pointer_router.h"

namespace engine {
namespace {

PointerRouter& Router() { return World::Current().Use<PointerRouter>(); }

}  // namespace

void PointerArea::Press(Vec2 pixel) {
  held_ = true;
  Guarded(*this, [&] {
    OnPress(pixel);
    // OnPress may already have released the area.
    if (held_ && onPress) onPress();
  });
}

void PointerArea::Release(bool tapped) {
  if (!std::exchange(held_, false)) return;
  Router().Forget(*this);
  Guarded(*this, [&] {
    OnRelease(tapped);
    if (onRelease) onRelease();
  });
}

bool PointerArea::ClaimClick() { return Router().ClaimClick(); }

// The router has to exist before the first pointer comes.
void PointerArea::BeforeEnable() { Router(); }

void PointerArea::AfterDisable() {
  if (!World::Current().IsQuitting()) Release(false);
}

}  // namespace engine
