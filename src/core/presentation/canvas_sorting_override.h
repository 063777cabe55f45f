#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace Corvane {

/// Lets the canvas on its object be sorted by an order of its own, and not by its parent's.
class CanvasSortingOverride final : public engine::Component {
 public:
  int desiredSortingOrder = 2;

 private:
  void OnFirstFrame() override {
    auto* canvas = Object().Get<engine::Canvas>();
    if (!canvas) return;
    canvas->overridesSorting = true;
    canvas->sortingOrder = desiredSortingOrder;
  }
};

}  // namespace Corvane
