#pragma once

#include <functional>

#include "engine/ui/ui_element.h"

namespace engine {

/// Takes the pointers that go down on its object's rectangle, and so keeps them from whatever lies
/// under it. A plain one is the blocker behind a popup; the controls derive from it.
///
/// It holds one pointer at a time and keeps it wherever it goes, until the pointer is lifted or
/// cancelled or the area stops running. Every press has exactly one release. An object has one area
/// at most.
class PointerArea : public UiElement {
 public:
  /// One that is not interactable does nothing, but still blocks.
  bool interactable = true;
  /// Called after the control itself has handled the press or the release.
  std::function<void()> onPress;
  std::function<void()> onRelease;

  bool IsHeld() const { return held_; }
  void Affect(UiNode& /*node*/) const override {}

 protected:
  /// Positions are window pixels from the top left.
  virtual void OnPress(Vec2 /*pixel*/) {}
  virtual void OnDrag(Vec2 /*pixel*/) {}
  /// `tapped`: lifted on purpose, over this area, with nothing in front of it.
  virtual void OnRelease(bool /*tapped*/) {}
  /// Whether it takes over a pointer that pressed an area under its object, now that the pointer
  /// has travelled this far in canvas units.
  virtual bool ClaimsDrag(Vec2 /*travel*/) const { return false; }

  /// For a control that something other than a pointer can hold.
  void Press(Vec2 pixel);
  void Release(bool tapped);

  /// True for the first to ask in a frame. What a click opens only appears when the frame ends, and
  /// a second finger must not slip in before that.
  static bool ClaimClick();

  void BeforeEnable() override;
  void AfterDisable() override;

 private:
  friend class PointerRouter;

  bool held_ = false;
};

}  // namespace engine
