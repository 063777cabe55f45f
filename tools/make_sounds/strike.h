#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "waveform.h"

/// The two halves of anything struck: the ring of the body and the noise of the blow.
namespace sounds {

/// One way in which a body rings. `decay` is the seconds in which it falls to 1/e.
struct Mode {
  double hertz, decay, gain;
};

/// After this many decay times nothing can be heard.
constexpr double kDecaysToSilence = 10;

inline Signal Ring(std::initializer_list<Mode> modes, double tuning = 1) {
  Signal output;
  for (const Mode& mode : modes) {
    Signal partial(Samples(mode.decay * kDecaysToSilence));
    for (std::size_t i = 0; i < partial.size(); ++i) {
      const double t = SecondsAt(i);
      partial[i] = std::sin(kTurn * mode.hertz * tuning * t) * std::exp(-t / mode.decay);
    }
    Add(output, partial, 0, mode.gain);
  }
  return output;
}

/// Noise that rises in `attack` seconds and dies away, coloured by `colour`, with a peak of 1.
inline Signal Burst(double attack, double decay, Filter colour, Dice& dice) {
  Signal output(Samples(attack + decay * kDecaysToSilence));
  for (std::size_t i = 0; i < output.size(); ++i) {
    const double t = SecondsAt(i);
    output[i] = dice.Noise() * std::min(t / attack, std::exp((attack - t) / decay));
  }
  return WithPeak(Filtered(output, colour), 1);
}

}  // namespace sounds
