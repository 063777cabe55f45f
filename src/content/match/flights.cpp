#include "content/match/flights.h"

#include <algorithm>
#include <cmath>

#include "content/cast/bowler.h"
#include "content/ground/ground_layout.h"
#include "delivery/ball2_controller.h"
#include "delivery/delivery_points.h"

namespace content {
namespace {

using namespace engine;
using Corvane::DeliveryKey;
using Corvane::P1::Ball2Controller;

// Times and rates here are the clip's own; the ball plays it 1.17 to 1.68 times as fast.
constexpr float kClipFrameRate = 30;
constexpr float kLength = Ball2Controller::totalFrameNumber / kClipFrameRate;
constexpr float kContactTime = Ball2Controller::contactFrameNumber / kClipFrameRate;

/// Far enough behind the stumps for a bowled ball to be reported first, and short of the keeper.
constexpr float kKeeperFrameZ = -1.9f;

/// The share of its falling speed with which a yorker leaves the ground.
constexpr float kYorkerRebound = 0.45f;
constexpr float kStrongestSwerve = 0.9f;

struct Style {
  float gravity;
  /// Swerve in the air for each metre a second of movement off the pitch. A seamer swings the ball
  /// the way that it will go on; a spinner drifts it the other way first.
  float swerve;
};

/// By `SpeedClass`.
constexpr Style kStyles[] = {{5.6f, -0.8f}, {4.8f, 1.0f}, {4.0f, 1.0f}};

/// A stretch of the flight under steady acceleration.
struct Arc {
  float start;
  Vec3 from;
  Vec3 velocity;
  Vec3 acceleration;

  Vec3 At(float time) const {
    const float t = time - start;
    return from + (velocity + acceleration * (t / 2)) * t;
  }
  Vec3 VelocityAt(float time) const { return velocity + acceleration * (time - start); }
};

struct Waypoint {
  float time;
  Vec3 position;
};

Arc Join(const Waypoint& from, const Waypoint& to, Vec3 acceleration) {
  const float seconds = to.time - from.time;
  const Vec3 velocity = (to.position - from.position) / seconds - acceleration * (seconds / 2);
  return {from.time, from.position, velocity, acceleration};
}

/// The ball keeps one pace down the pitch, whatever it does in height and line.
float TimeAtDepth(float z, const DeliveryKey& key) {
  return kContactTime * (kReleasePoint.z - z) / (kReleasePoint.z - ContactPointOf(key).z);
}

/// The arcs of a flight in order; the last one runs on to the end of the clip.
std::vector<Arc> PathOf(const DeliveryKey& key) {
  const Style& style = kStyles[static_cast<int>(Corvane::SpeedClassOf(key.type))];
  const Vec3 falling{0, -style.gravity, 0};
  const Waypoint release{0, kReleasePoint};
  const Waypoint contact{kContactTime, ContactPointOf(key)};
  const Waypoint bounce{TimeAtDepth(BouncePointOf(key).z, key), BouncePointOf(key)};

  const bool isFull = bounce.time > contact.time;
  const Waypoint& first = isFull ? contact : bounce;
  const Arc second = Join(first, isFull ? bounce : contact, falling);
  const float deviation = second.velocity.x - Join(release, first, falling).velocity.x;
  const float swerve = std::clamp(deviation * style.swerve, -kStrongestSwerve, kStrongestSwerve);

  std::vector<Arc> path{Join(release, first, falling + kRight * swerve), second};
  if (isFull) {
    const Vec3 rebound = second.VelocityAt(bounce.time) * Vec3{1, -kYorkerRebound, 1};
    path.push_back({bounce.time, bounce.position, rebound, falling});
  }
  return path;
}

Vec3 PositionAt(const std::vector<Arc>& path, float time) {
  const auto arc = std::find_if(path.rbegin(), path.rend(),
                                [time](const Arc& candidate) { return candidate.start <= time; });
  Vec3 position = arc->At(time);
  position.y = std::max(position.y, 0.0f);
  return position;
}

}  // namespace

SharedClip MakeFlight(const DeliveryKey& key) {
  AnimationTrack track{.target = kFlightTarget};
  for (int frame = 0; frame <= Ball2Controller::totalFrameNumber; ++frame) {
    track.times.push_back(static_cast<float>(frame) / kClipFrameRate);
  }
  // The bounce is a corner, which needs a key of its own.
  const float bounceTime = TimeAtDepth(BouncePointOf(key).z, key);
  const auto next = std::ranges::lower_bound(track.times, bounceTime);
  if (*next != bounceTime) track.times.insert(next, bounceTime);

  const std::vector<Arc> path = PathOf(key);
  for (const float time : track.times) {
    track.positions.push_back(PositionAt(path, time) - kReleasePoint);
  }

  std::vector<ClipEvent> events{
      {"AtContactFrame", kContactTime},
      {"AtStumpFrame", TimeAtDepth(kBattingStumps.z, key)},
      {Corvane::Ball2AnimController::kKeeperFrameEvent, TimeAtDepth(kKeeperFrameZ, key)},
  };
  return Share(AnimationClip{.name = key.Text(),
                             .length = kLength,
                             .tracks = {std::move(track)},
                             .events = std::move(events)});
}

std::shared_ptr<const Corvane::GenericAnimHolder> FlightBank() {
  static const auto bank = [] {
    std::vector<DeliveryKey> keys = Corvane::AllDeliveryKeys();
    std::erase_if(keys, [](const DeliveryKey& key) { return key.variant != 1; });
    const auto flightAt = [keys](std::size_t slot) -> SharedClip {
      const auto key = std::ranges::find(keys, static_cast<int>(slot), &DeliveryKey::FlightIndex);
      return key == keys.end() ? nullptr : MakeFlight(*key);
    };
    return std::make_shared<const Corvane::GenericAnimHolder>(keys.back().FlightIndex() + 1,
                                                              flightAt);
  }();
  return bank;
}

SharedStateMachine FlightMachine() {
  using Corvane::BowledBall;
  static const SharedStateMachine machine = Share(StateMachine{{{
      .states = {{.name = "Waiting"},
                 {.name = "Delivery", .clip = PlaceholderClip(BowledBall::clipOverride)}},
      .transitions = {{.to = "Delivery", .trigger = BowledBall::triggerBall2}},
  }}});
  return machine;
}

}  // namespace content
