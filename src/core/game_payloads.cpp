/*
 * Turns two event payloads into keyed maps and back, where each From reads exactly the keys and
 * types that its ToMap writes, so the two must change together.
 */
#include "core/game_payloads.h"

#include "core/corvane_strings.h"

namespace Corvane {

BallContactPayload BallContactPayload::From(const Payload& payload) {
  // A missing key, a value of another type or a payload that is not a map throws here; no field
  // falls back to its default.
  return {payload.At<float>(CorvaneStrings::FinalBall3Force),
          payload.At<engine::Vec3>(CorvaneStrings::Ball3Direction),
          payload.At<engine::Vec3>(CorvaneStrings::Ball2ContactPoint)};
}

PayloadMap BallContactPayload::ToMap() const {
  return {{CorvaneStrings::FinalBall3Force, force},
          {CorvaneStrings::Ball3Direction, direction},
          {CorvaneStrings::Ball2ContactPoint, contactPoint}};
}

OutcomePayload OutcomePayload::From(const Payload& payload) {
  return {payload.At<int>(CorvaneStrings::Outcome)};
}

PayloadMap OutcomePayload::ToMap() const { return {{CorvaneStrings::Outcome, outcome}}; }

}  // namespace Corvane
