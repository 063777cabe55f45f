#pragma once

#include <array>
#include <vector>

#include "waveform.h"

namespace sounds {

/// The first three resonances of a man's throat and mouth, in hertz.
using Vowel = std::array<double, 3>;

constexpr Vowel kEe{300, 2200, 2950};
constexpr Vowel kEh{560, 1800, 2550};
constexpr Vowel kAh{760, 1200, 2550};
constexpr Vowel kUh{620, 1250, 2450};
constexpr Vowel kAw{570, 880, 2450};
constexpr Vowel kOh{460, 800, 2500};
constexpr Vowel kOo{330, 780, 2350};

/// One instant of an utterance. The voice glides from each to the next.
struct Moment {
  double seconds;
  /// Against the speaker's talking pitch.
  double pitch;
  /// 0 to 1. An utterance begins and ends at 0.
  double loudness;
  Vowel vowel;
};

/// One person in the stands.
struct Speaker {
  double pitchHertz;
  /// Shorter throats have higher resonances.
  double vowelScale;
  double breathiness;
  /// 1 in the front row, down to about 0.15 across the ground: quieter and duller.
  double nearness;

  /// A man, a woman or a child, most likely far away.
  static Speaker Anyone(Dice& dice);

  /// `effort` is 0 for talk and 1 for a shout, which is brighter and rougher.
  Signal Say(const std::vector<Moment>& utterance, double effort, Dice& dice) const;
};

}  // namespace sounds
