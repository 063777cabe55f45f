#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <numbers>
#include <random>
#include <vector>

namespace sounds {

constexpr int kSampleRate = 32'000;
constexpr double kTurn = 2 * std::numbers::pi;

/// Mono samples; full scale is -1 to 1.
using Signal = std::vector<double>;

inline std::size_t Samples(double seconds) {
  return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

constexpr double SecondsAt(std::size_t sample) { return static_cast<double>(sample) / kSampleRate; }

/// Chance that comes out the same with every standard library.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : engine_(seed) {}

  double Between(double low, double high) { return low + (high - low) * engine_() / 0x1p32; }
  /// A factor near 1.
  double About(double spread) { return Between(1 - spread, 1 + spread); }
  double Noise() { return Between(-1, 1); }
  bool Chance(double probability) { return Between(0, 1) < probability; }
  std::size_t Index(std::size_t count) { return engine_() % count; }

 private:
  std::mt19937 engine_;
};

/// A two-pole filter. It may be retuned while it runs.
class Filter {
 public:
  enum class Pass { Low, Band, High };

  Filter() = default;
  Filter(Pass pass, double hertz, double q = 0.707) { Tune(pass, hertz, q); }

  /// A band-pass has a gain of 1 at `hertz`.
  void Tune(Pass pass, double hertz, double q);
  double Step(double input);

 private:
  Pass pass_ = Pass::Low;
  double gain_ = 0, damping_ = 0, band_ = 0, low_ = 0;
};

Signal Filtered(Signal signal, Filter filter);

/// Adds `part` from `at` seconds on, lengthening `mix` as needed.
void Add(Signal& mix, const Signal& part, double at = 0, double gain = 1);

/// Scaled to a loudest sample of `peak`.
Signal WithPeak(Signal signal, double peak);

/// Heard across a ground: a slap from the far stand, and a wash that falls by 60 dB in `seconds`.
/// `wet` is the level of both against the direct sound. The result is longer by its tail.
Signal InStadium(const Signal& dry, double seconds, double wet);

/// Cut to `seconds`, with no rumble, a silent first and last sample, and the given peak.
Signal AsOneShot(Signal signal, double seconds, double peak);

/// Whatever sounds after `seconds` is folded back onto the start, so that the loop has no seam.
Signal AsLoop(Signal signal, double seconds, double peak);

/// 16-bit PCM. Throws if the file cannot be written.
void WriteWav(const std::filesystem::path& path, const Signal& signal);

}  // namespace sounds
