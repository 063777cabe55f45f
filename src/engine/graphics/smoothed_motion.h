#pragma once

#include <optional>

#include "engine/math/rotation.h"
#include "engine/scene/component.h"

namespace engine {

/// Has its object, and all under it, drawn part of the way through the last physics step, so that
/// what moves 50 times a second looks even at 60 pictures a second. The object itself is not
/// touched. Whatever moves it outside a step, or by a leap within one, is drawn as a cut.
class SmoothedMotion final : public Component {
 public:
  /// Where `object` is to be drawn: its own matrix, unless it or something above it is smoothed.
  static Mat4 DrawnMatrix(const SceneObject& object);

 private:
  class Recorder;

  void BeforeEnable() override;
  void AfterDisable() override;
  Placement Now() const;
  std::optional<Placement> Drawn() const;

  std::optional<Placement> beforeStep_;
  std::optional<Placement> afterStep_;
};

}  // namespace engine
