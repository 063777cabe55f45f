#pragma once

#include "playtest/driver.h"

namespace playtest {

/// One finger, which knows whether it is on the screen.
class Finger {
 public:
  Finger(Driver& driver, int id) : driver_(driver), id_(id) {}

  bool IsDown() const { return down_; }

  /// Presses there, or slides there if it is down already.
  void Touch(engine::Vec2 pixel) {
    down_ ? driver_.Move(id_, pixel) : driver_.Down(id_, pixel);
    down_ = true;
  }

  void Lift() {
    if (down_) driver_.Up(id_);
    down_ = false;
  }

 private:
  Driver& driver_;
  int id_;
  bool down_ = false;
};

}  // namespace playtest
