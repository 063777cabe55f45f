#pragma once

#include <vector>

#include "content/theme/widgets.h"

namespace content {

/// Paper that is thrown up from its object's place and flutters down again.
class Confetti final : public engine::Component {
 public:
  struct Piece {
    engine::Ref<engine::UiRect> rect;
    /// How far the throw carries it, in canvas units.
    engine::Vec2 reach;
    /// Turns a second.
    float flutter = 0;
  };
  std::vector<Piece> pieces;

  /// Shows its object, which hides itself again when the last piece is gone.
  void Throw();

 private:
  void OnFrame() override;

  float seconds_ = 0;
};

/// `place.size` is the area that the throw fills. It is thrown as soon as it is shown.
Confetti& AddConfetti(engine::SceneObject& parent, Place place, int pieces);

}  // namespace content
