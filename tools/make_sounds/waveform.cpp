/*
 * Shapes, mixes and stores signals. Most steps take a signal and return a new one, while Add mixes
 * into its target. InStadium lays echoes over a dry sound, and AsOneShot and AsLoop finish a clip,
 * setting the peak as their last step. WriteWav relies on that, for it expects samples from -1 to
 * 1.
 */
#include "waveform.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <utility>

namespace sounds {
namespace {

constexpr double kRumbleHertz = 45;

/// An echo that feeds itself and loses its highs on every round.
Signal Echoes(const Signal& input, double delaySeconds, double decaySeconds) {
  const std::size_t delay = Samples(delaySeconds);
  // The loss of one round, chosen so that the rounds within `decaySeconds` multiply to 0.001,
  // which is 60 dB. A delay of 0.0437 and a decay of 0.9 give about 0.715.
  const double feedback = std::pow(0.001, delaySeconds / decaySeconds);
  // No longer than the input, so the caller must append silence for the tail to ring in.
  Signal output(input.size());
  double dulled = 0;
  for (std::size_t i = delay; i < input.size(); ++i) {
    dulled += 0.6 * (output[i - delay] - dulled);
    output[i] = input[i - delay] + feedback * dulled;
  }
  return output;
}

/// Smears sharp edges in time and leaves the spectrum alone.
Signal Diffused(const Signal& input, double delaySeconds) {
  constexpr double kSmear = 0.65;
  const std::size_t delay = Samples(delaySeconds);
  Signal output(input.size());
  for (std::size_t i = 0; i < input.size(); ++i) {
    output[i] = -kSmear * input[i];
    // The input and the feedback must share kSmear with opposite signs; that keeps the gain at 1
    // for each frequency.
    if (i >= delay) output[i] += input[i - delay] + kSmear * output[i - delay];
  }
  return output;
}

Signal WithoutRumble(Signal signal) {
  return Filtered(std::move(signal), {Filter::Pass::High, kRumbleHertz});
}

}  // namespace

// Leaves band_ and low_ alone, so that a running filter keeps its memory and glides to the new
// tuning.
void Filter::Tune(Pass pass, double hertz, double q) {
  pass_ = pass;
  // The tangent puts the corner exactly at `hertz` despite the sampling. It holds only below half
  // the sample rate.
  gain_ = std::tan(kTurn / 2 * hertz / kSampleRate);
  damping_ = 1 / q;
}

double Filter::Step(double input) {
  // The three outputs depend on one another within the same sample, so the loop is solved for
  // `high` first and the others follow from it.
  const double high =
      (input - (damping_ + gain_) * band_ - low_) / (1 + gain_ * (damping_ + gain_));
  const double band = gain_ * high + band_;
  const double low = gain_ * band + low_;
  band_ = gain_ * high + band;
  low_ = gain_ * band + low;
  if (pass_ == Pass::Band) return band * damping_;
  return pass_ == Pass::Low ? low : high;
}

Signal Filtered(Signal signal, Filter filter) {
  for (double& sample : signal) sample = filter.Step(sample);
  return signal;
}

void Add(Signal& mix, const Signal& part, double at, double gain) {
  const std::size_t start = Samples(at);
  mix.resize(std::max(mix.size(), start + part.size()));
  for (std::size_t i = 0; i < part.size(); ++i) mix[start + i] += gain * part[i];
}

Signal WithPeak(Signal signal, double peak) {
  const auto [lowest, highest] = std::ranges::minmax(signal);
  // Needs at least one sample that is not zero, since the loudest one is the divisor.
  const double gain = peak / std::max(-lowest, highest);
  for (double& sample : signal) sample *= gain;
  return signal;
}

Signal InStadium(const Signal& dry, double seconds, double wet) {
  constexpr double kSlapSeconds = 0.17;
  Signal mix = dry;
  mix.resize(dry.size() + Samples(seconds + kSlapSeconds));

  Signal diffuse = Filtered(mix, {Filter::Pass::Low, 5000});
  for (const double delay : {0.0047, 0.0083, 0.0131, 0.0223}) diffuse = Diffused(diffuse, delay);
  // Eight echoes side by side, with unrelated delays so that their repeats do not pile up into one
  // audible pitch.
  for (const double delay : {0.0437, 0.0509, 0.0593, 0.0677, 0.0761, 0.0859, 0.0971, 0.1093}) {
    Add(mix, Echoes(diffuse, delay, seconds), 0, wet * 0.3);
  }
  Add(mix, Filtered(dry, {Filter::Pass::Low, 2200}), kSlapSeconds, wet * 0.4);
  return mix;
}

Signal AsOneShot(Signal signal, double seconds, double peak) {
  signal.resize(Samples(seconds));
  signal = WithoutRumble(std::move(signal));
  const auto fade = [](auto edge, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i) {
      edge[i] *= 0.5 - 0.5 * std::cos(kTurn / 2 * i / length);
    }
  };
  fade(signal.begin(), Samples(0.0002));
  // Runs backwards from the last sample, over the final fifth of the clip. It follows the rumble
  // filter, which could move the ends away from zero again.
  fade(signal.rbegin(), Samples(seconds / 5));
  return WithPeak(std::move(signal), peak);
}

Signal AsLoop(Signal signal, double seconds, double peak) {
  // Filtered before folding: a filter started from rest on the finished loop would put a seam
  // back.
  signal = WithoutRumble(std::move(signal));
  Signal loop(Samples(seconds));
  for (std::size_t i = 0; i < signal.size(); ++i) loop[i % loop.size()] += signal[i];
  // Any point can be the start; at the quietest sample, playing begins without a click.
  const auto quietest = std::ranges::min_element(loop, {}, [](double s) { return s * s; });
  std::rotate(loop.begin(), quietest, loop.end());
  return WithPeak(std::move(loop), peak);
}

void WriteWav(const std::filesystem::path& path, const Signal& signal) {
  constexpr int kSampleBytes = 2;
  std::ofstream file;
  // Set before opening, so that a failed open throws too.
  file.exceptions(std::ios::failbit | std::ios::badbit);
  file.open(path, std::ios::binary);
  const auto put = [&](long value, int bytes) {
    // Lowest byte first, as the format wants; -2 in two bytes becomes FE FF.
    for (int i = 0; i < bytes; ++i) file.put(static_cast<char>(value >> (8 * i)));
  };
  const long dataBytes = std::ssize(signal) * kSampleBytes;

  file << "RIFF";
  // The size leaves out the first 8 bytes of the 44-byte header, hence 36.
  put(36 + dataBytes, 4);
  file << "WAVEfmt ";
  put(16, 4);  // Bytes of format that follow.
  put(1, 2);   // PCM.
  put(1, 2);   // Channels.
  put(kSampleRate, 4);
  put(kSampleRate * kSampleBytes, 4);
  put(kSampleBytes, 2);
  put(kSampleBytes * 8, 2);
  file << "data";
  put(dataBytes, 4);
  for (const double sample : signal) put(std::lround(sample * 32767), kSampleBytes);
  // Closed by hand because the destructor would swallow a failure of the last flush.
  file.close();
}

}  // namespace sounds
