#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "playtest/driver.h"
#include "playtest/temporary_folder.h"
#include "record/film.h"

namespace record {

/// Where a camera stands, what it looks at, and its vertical field of view in degrees.
struct Framing {
  engine::Vec3 from;
  engine::Vec3 toward;
  float fieldOfView;
};

/// A new install of the game, whose data goes when this does. Two studios made alike play alike, so
/// a moment can be found in one without drawing, and filmed in the next.
class Studio {
 public:
  /// The data folder of `options` is not used.
  explicit Studio(playtest::Options options);

  playtest::Driver& Game() { return *game_; }
  void Relaunch();

  /// Adds a canvas over all that the active scene shows.
  engine::SceneObject& AddOverlay(const engine::Builder& build);
  /// Draws the player's right hand, from now on: at `rest`, a window pixel, until he uses it.
  void ShowFinger(engine::Vec2 rest);

  /// Takes the camera from the game for good, and holds it still. A WebP film stores only what has
  /// changed from picture to picture, and a crowd that moves across it costs ten times as much.
  void HoldCamera(const Framing& framing);

  /// Plays on for `seconds` of game time, and adds it to `film`, slowed down by `slowness`.
  void Shoot(Film& film, double seconds, double slowness = 1);

  /// Runs one frame. It may be replaced by something that also moves a player's fingers.
  std::function<void()> step = [this] { game_->Step(); };

 private:
  void AimCamera() const;

  playtest::TemporaryFolder folder_;
  playtest::Options options_;
  std::optional<playtest::Driver> game_;
  std::optional<Framing> framing_;
};

}  // namespace record
