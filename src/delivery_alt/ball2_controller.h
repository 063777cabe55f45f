#pragma once

#include "delivery/bowled_ball.h"

namespace Corvane::P2 {

/// A plain bowled ball on the second set of tables: it only flies, and hides its parent with it.
/// The scene that carries it must call `OnBall2AtKeeperFrame` itself, and not for a ball that hit
/// the stumps unless it wants a dot ball too.
class Ball2Controller : public BowledBall {
 public:
  /// The one created last.
  static inline engine::Ref<Ball2Controller> Instance;

  Ball2Controller();

  void ToggleBall2(bool flag) override;

 private:
  void OnCreate() override { Instance = this; }
};

}  // namespace Corvane::P2
