#pragma once

#include "core/payload.h"

namespace Corvane {

/// The shot zone of the bat that the bowled ball entered.
enum class FakeCollisionType {
  FC_None,
  FC_Drives,
  FC_Pulls,
  FC_Cuts,
  FC_Dirves_OE,
  FC_Pulls_OE,
  FC_Cuts_OE,
  FC_IE,
  FC_CUTS_FOLLOW,
};

enum class StumpsCollisionType { None, LegStump, MiddleStump, OffStump };

enum class GameResult { IN_PROGRESS = 1, LOSS, DRAW, WIN, ABANDON };

/// Bat on ball: the hit ball leaves `contactPoint` along `direction`, which need not be a unit.
struct BallContactPayload {
  float force = 0;
  engine::Vec3 direction;
  engine::Vec3 contactPoint;

  static BallContactPayload From(const Payload& payload);
  PayloadMap ToMap() const;
};

/// The result of one ball: the runs off it, 0 to 6, or kWicket.
struct OutcomePayload {
  static constexpr int kWicket = 10;

  int outcome = 0;

  /// Caught or bowled alike.
  bool IsWicket() const { return outcome == kWicket; }

  static OutcomePayload From(const Payload& payload);
  PayloadMap ToMap() const;
};

}  // namespace Corvane
