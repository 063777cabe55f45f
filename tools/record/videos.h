#pragma once

#include "record/film.h"

namespace record {

/// The tap that the tutorial's stage 5 or 6 asks for, and the shot that follows.
Film TapHint(int stage);

/// A drive in a match, with the swipe slowed down. It is over before the tutorial's last stage is.
Film SwipeHint();

/// Five seconds: a six, and the logo.
Film Advert();

/// The swipe, the stroke and the flight of a six, under the scoreboard.
Film Six();

}  // namespace record
