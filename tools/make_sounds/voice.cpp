/*
 * Synthesises one voice as a buzz and a breath sent through three resonances. Say walks the
 * utterance sample by sample; at the start of each control block it asks MomentAt for pitch,
 * loudness and vowel and retunes the resonances. The caller's dice supply the chance, so changing
 * the order of the draws changes the sound.
 */
#include "voice.h"

#include <cmath>

namespace sounds {
namespace {

/// Pitch and vowel are worked out once in this many samples.
constexpr std::size_t kControlSamples = 32;

// Between two neighbouring resonances their outputs are in opposite phase. The alternating signs
// make them add up there instead of cancelling.
constexpr std::array kFormantGains{1.0, -0.7, 0.35};
constexpr std::array kFormantWidthsHertz{110.0, 140.0, 220.0};

/// A sawtooth with its drop rounded over two samples, so that it does not alias.
double Buzz(double phase, double step) {
  double value = 2 * phase - 1;
  if (phase < step) value += std::pow(1 - phase / step, 2);
  if (phase > 1 - step) value -= std::pow(1 - (1 - phase) / step, 2);
  return value;
}

// Needs at least two moments, in order of time.
Moment MomentAt(const std::vector<Moment>& utterance, double seconds) {
  std::size_t next = 1;
  while (next + 1 < utterance.size() && utterance[next].seconds < seconds) ++next;
  const Moment& from = utterance[next - 1];
  const Moment& to = utterance[next];
  const double along = (seconds - from.seconds) / (to.seconds - from.seconds);
  // The slope is zero at both ends, so pitch has no kink at a moment: a quarter of the way along
  // gives 0.156.
  const double eased = along * along * (3 - 2 * along);

  Moment now{seconds,
             std::lerp(from.pitch, to.pitch, eased),
             std::lerp(from.loudness, to.loudness, eased),
             {}};
  for (std::size_t i = 0; i < now.vowel.size(); ++i) {
    now.vowel[i] = std::lerp(from.vowel[i], to.vowel[i], eased);
  }
  return now;
}

}  // namespace

Speaker Speaker::Anyone(Dice& dice) {
  struct Kind {
    double pitchHertz, vowelScale;
  };
  constexpr Kind kMan{120, 1.0}, kWoman{205, 1.15}, kChild{270, 1.3};
  constexpr Kind kCrowd[] = {kMan, kMan, kMan, kMan, kMan, kWoman, kWoman, kWoman, kChild};
  const Kind kind = kCrowd[dice.Index(std::size(kCrowd))];
  // Braces fix the order of the draws from left to right. The fourth power crowds people towards
  // the back: a draw of 0.5 gives a nearness of about 0.2.
  return {kind.pitchHertz * dice.About(0.22), kind.vowelScale * dice.About(0.08),
          dice.Between(0.25, 0.8), 0.15 + 0.85 * std::pow(dice.Between(0, 1), 4)};
}

Signal Speaker::Say(const std::vector<Moment>& utterance, double effort, Dice& dice) const {
  Signal output(Samples(utterance.back().seconds));
  // Not tuned yet; the control step at sample 0 does that before the first Step.
  std::array<Filter, 3> formants;
  Filter air(Filter::Pass::Low, 1700 + 3000 * nearness + 1800 * effort, 0.6);
  double phase = dice.Between(0, 1);
  double step = 0, drift = 0, pulseStrength = 1;
  double loudness = 0, loudnessStep = 0;

  for (std::size_t i = 0; i < output.size(); ++i) {
    if (i % kControlSamples == 0) {
      const Moment now = MomentAt(utterance, SecondsAt(i));
      // No throat holds a note: without the drift a crowd sounds like an organ.
      drift = 0.99 * drift + 0.007 * dice.Noise();
      step = pitchHertz * now.pitch * (1 + drift) / kSampleRate;
      // Loudness climbs in a straight line and reaches its target one block later, so it never
      // jumps audibly.
      loudnessStep = (now.loudness - loudness) / kControlSamples;
      for (std::size_t f = 0; f < formants.size(); ++f) {
        const double hertz = now.vowel[f] * vowelScale;
        formants[f].Tune(Filter::Pass::Band, hertz, hertz / kFormantWidthsHertz[f]);
      }
    }
    phase += step;
    if (phase >= 1) {
      phase -= 1;
      // Changes only where a cycle begins: 0.9 to 1.1 in talk, 0.6 to 1.4 in a shout.
      pulseStrength = dice.About(0.1 + 0.3 * effort);
    }
    loudness += loudnessStep;

    const double breath = dice.Noise() * breathiness * (1.3 - phase);
    const double source = (pulseStrength * Buzz(phase, step) + breath) * loudness;
    double mouth = 0.04 * (1 + effort) * source;
    for (std::size_t f = 0; f < formants.size(); ++f) {
      // Effort lifts the upper resonances most: a full shout multiplies the three by 1, 2 and 3.
      mouth += kFormantGains[f] * (1 + effort * f) * formants[f].Step(source);
    }
    output[i] = air.Step(mouth) * nearness;
  }
  return output;
}

}  // namespace sounds
