#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "playtest/driver.h"

namespace playtest {

/// What a player has taken in of one delivery: the marker and the ball in flight, as they were a
/// reaction time ago, and what he makes of them. He knows nothing of the delivery's key.
class Eyes {
 public:
  explicit Eyes(Driver& driver);

  void OnRunUp();
  void OnMarker() { markerIsDown_ = true; }
  /// Once before every frame.
  void Look();

  /// Where the ball is going to pitch.
  const std::optional<engine::Vec3>& Marker() const { return marker_; }
  /// The game time at which the ball will have come as far as `depth`, once he has seen it move.
  std::optional<double> ArrivalAt(float depth) const;

  /// The x at which he expects the ball to pass `depth`, by the marker alone. He needs the marker.
  float LineByMarker(float depth) const;
  /// The same by the way that the ball is going, once he has seen it come off the pitch.
  float LineByFlight(float depth) const;

  /// The fielders' bearings from the batsman, in degrees from the bowler toward the off side.
  std::vector<float> FieldBearings() const;

 private:
  struct Glimpse {
    double time;
    std::optional<engine::Vec3> marker;
    std::optional<engine::Vec3> ball;
  };

  Driver& driver_;
  engine::Ref<engine::SceneObject> ballObject_;
  engine::Ref<engine::SceneObject> markerObject_;
  bool markerIsDown_ = false;

  /// Seen, and not yet taken in.
  std::deque<Glimpse> pending_;
  std::optional<engine::Vec3> marker_;
  std::vector<Glimpse> flight_;
};

}  // namespace playtest
