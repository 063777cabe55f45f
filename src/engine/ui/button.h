#pragma once

#include <functional>

#include "engine/ui/pointer_area.h"

namespace engine {

/// Clicks when a pointer is pressed and lifted on it. Of all buttons, one at most clicks in a
/// frame.
class Button : public PointerArea {
 public:
  /// How its state shows on its object and everything under it.
  enum class Transition { None, ColourTint };

  std::function<void()> onClick;
  /// For controls where the moment matters: it clicks as the pointer goes down.
  bool clicksOnPress = false;

  Transition transition = Transition::ColourTint;
  Colour pressedTint = kWhite.Shaded(0.84f);
  Colour disabledTint{0.6f, 0.6f, 0.66f, 0.75f};
  /// Of its look only; the area that takes the pointer stays whole.
  float pressedScale = 0.95f;

  void Affect(UiNode& node) const override;

 protected:
  virtual void OnClick();

 private:
  void OnPress(Vec2 pixel) override;
  void OnRelease(bool tapped) override;
};

/// A button that flips between on and off, and shows one of two objects for it.
class Toggle final : public Button {
 public:
  Ref<SceneObject> shownWhenOn;
  Ref<SceneObject> shownWhenOff;
  /// Called with the new value after a click.
  std::function<void(bool)> onToggle;

  bool IsOn() const { return on_; }
  /// Changes the value and the look, and tells nobody.
  void SetOn(bool on);

 private:
  void OnEnable() override { SetOn(on_); }
  void OnClick() override;

  bool on_ = true;
};

}  // namespace engine
