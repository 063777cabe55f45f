#pragma once

#include <map>

#include "engine/device/input.h"
#include "engine/scene/ref.h"
#include "engine/scene/system.h"

namespace engine {

class PointerArea;

/// Hands each frame's pointer events to the areas that they press or that hold them.
class PointerRouter final : public System {
 public:
  void OnInput() override;

  /// The area holds no pointer any more.
  void Forget(const PointerArea& area);
  /// True once a frame.
  bool ClaimClick();

 private:
  struct Grip {
    Ref<PointerArea> area;
    /// Where the pointer went down, in window pixels.
    Vec2 origin;
  };

  void Grab(int id, PointerArea& area, Vec2 origin);
  void Drag(int id, PointerArea& pressed, Vec2 origin, Vec2 pixel);

  std::map<int, Grip> grips_;
  bool clicked_ = false;
};

}  // namespace engine
