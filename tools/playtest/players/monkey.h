#pragma once

#include <array>

#include "engine/time/random.h"
#include "playtest/players/finger.h"
#include "playtest/players/player.h"

namespace playtest {

/// Presses, drags and lifts two fingers at random all over the window, and looks at nothing.
class Monkey : public Player {
 public:
  Monkey(Driver& driver, std::uint64_t seed);

  void Act() override;
  void LiftFingers() override;
  void KeepOff(engine::Rect area) override { forbidden_ = area; }
  double SecondsOverAPopup() const override { return 4; }

 private:
  /// A finger and what it is in the middle of: a drag while it is down, else a pause.
  struct Paw {
    Finger finger;
    engine::Vec2 from;
    engine::Vec2 to;
    double start = 0;
    float seconds = 0;
  };

  void BeginSomethingElse(Paw& paw);

  Driver& driver_;
  engine::RandomSource chance_;
  std::array<Paw, 2> paws_;
  std::optional<engine::Rect> forbidden_;
};

}  // namespace playtest
