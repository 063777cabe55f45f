#pragma once

#include <optional>

#include "core/event_id.h"

namespace soak {

/// Holds every ball to its course on the bus: the run-up, at most one contact with the bat, one
/// outcome, and one end.
class DeliveryAudit {
 public:
  /// The longest that a hit ball may stay undecided.
  static constexpr double kLongestChaseSeconds = 12;

  /// Takes each publication with its game time, and keeps the first fault.
  void Notice(EventID event, double now);
  /// The game has quit, perhaps in mid-ball.
  void Forget() { stage_ = Stage::Between; }
  /// Throws std::runtime_error if there has been a fault.
  void Check() const;

  bool IsBallInPlay() const { return stage_ != Stage::Between; }
  /// The balls that have run their course.
  int Deliveries() const { return deliveries_; }
  double LongestChase() const { return longestChase_; }

 private:
  enum class Stage { Between, Bowled, Hit, Decided };

  int deliveries_ = 0;
  double longestChase_ = 0;
  Stage stage_ = Stage::Between;
  double contactTime_ = 0;
  std::optional<EventID> outOfTurn_;
};

}  // namespace soak
