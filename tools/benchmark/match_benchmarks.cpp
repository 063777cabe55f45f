// What a match costs, in a real window. run.py runs these and sets them beside their targets.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/asset_folder.h"
#include "platform/gl/renderer.h"
#include "platform/sdl/sound.h"
#include "platform/sdl/window.h"
#include "playtest/players/innings.h"
#include "playtest/temporary_folder.h"

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr glm::ivec2 kWindowSize{1280, 720};
constexpr int kLevel = 20;
constexpr int kFramesTimed = 400;
constexpr int kMatches = 50;
/// Time for the neighbouring pages to be painted ahead.
constexpr int kPicturesOfTheMap = 20;

/// Gives the driver's game the window and the sound that a player's has.
struct Screen {
  explicit Screen(const playtest::Driver& shown) : game(shown) {
    game.World().InstalledDevices().Install<engine::AudioOutput>(
        platform::OpenSound(platform::AssetFolder()));
  }

  void Show(int times = 1) {
    for (; times > 0; --times) {
      renderer.Draw(game.CollectPicture());
      window.Present();
    }
  }

  const playtest::Driver& game;
  platform::Window window{platform::Window::Mode::Windowed, kWindowSize};
  platform::Renderer renderer{platform::AssetFolder()};
};

/// An expert who plays one match after another, with a visit to the map between them.
class Season {
 public:
  Season() { game.Wait(1); }

  /// Runs a frame, or the few that lead into a match or out of it.
  void Step() {
    if (!innings_) {
      game.Level(kLevel);
      innings_.emplace(game, playtest::PlayerKind::Expert);
    } else if (!innings_->IsOver()) {
      innings_->Step();
    } else {
      innings_.reset();
      game.Wait(1);
      game.Click("OnClickContinueToMainMenu");
      game.Wait(1);
      ++matches_;
    }
  }

  bool IsAtMap() const { return !innings_; }
  int Matches() const { return matches_; }

  const playtest::TemporaryFolder folder;
  playtest::Driver game{
      {.dataFolder = folder.Path(), .skipTutorial = true, .windowSize = kWindowSize}};

 private:
  std::optional<playtest::Innings> innings_;
  int matches_ = 0;
};

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values.at(values.size() / 2);
}

/// One of the figures that the kernel keeps of this process's memory.
double Megabytes(std::string_view label) {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word && word != label;) continue;
  double kilobytes = 0;
  status >> kilobytes;
  return kilobytes / 1024;
}

/// Draws the frames from each `opening` up to the next contact or outcome.
void Draw(benchmark::State& state, EventID opening) {
  Season season;
  Screen screen(season.game);
  bool isInView = false;
  const auto watch = season.game.Observe([&](EventID event, const Payload&) {
    const bool closes =
        event == EventID::EVENT_BALL2_CONTACT_WITH_BAT || event == EventID::EVENT_OUTCOME_UPDATE;
    isInView = event == opening || (isInView && !closes);
  });
  const auto advance = [&] {
    do {
      season.Step();
    } while (!isInView);
  };
  // The first picture compiles the shaders, which is part of the load.
  advance();
  screen.Show();

  std::vector<double> times;
  for (auto _ : state) {
    state.PauseTiming();
    advance();
    state.ResumeTiming();
    const auto start = Clock::now();
    screen.Show();
    times.push_back(Milliseconds(Clock::now() - start).count());
  }
  state.counters["median_ms"] = Median(times);
}

void BattingView(benchmark::State& state) { Draw(state, EventID::EVENT_BOWLER_AT_RELEASE_FRAME); }
void HitView(benchmark::State& state) { Draw(state, EventID::EVENT_BALL2_CONTACT_WITH_BAT); }

/// The loads, the files and the simulated player are all counted.
void UndrawnMatch(benchmark::State& state) {
  Season season;
  const double start = season.game.Time();
  for (auto _ : state) {
    for (const int before = season.Matches(); season.Matches() == before;) season.Step();
  }
  state.counters["times_real_time"] = {season.game.Time() - start, benchmark::Counter::kIsRate};
}

/// From the map to the match's first picture. Only the first in a process builds the content.
void FirstLoad(benchmark::State& state) {
  Season season;
  Screen screen(season.game);
  screen.Show(kPicturesOfTheMap);
  for (auto _ : state) {
    season.Step();
    screen.Show();
  }
}

/// How much `values`, taken once a match, rise over those matches, by the straight line that fits
/// them best. The resident set swings by megabytes from one visit to the map to the next, with
/// what the allocator has freed but not yet handed back, so a line through every visit tells a
/// trend from that noise where two of them cannot.
double Rise(const std::vector<double>& values) {
  const double n = static_cast<double>(values.size());
  const double meanX = (n - 1) / 2;
  double meanY = 0;
  for (const double value : values) meanY += value / n;
  double covariance = 0, variance = 0;
  for (std::size_t i = 0; i < values.size(); ++i) {
    covariance += (static_cast<double>(i) - meanX) * (values[i] - meanY);
    variance += (static_cast<double>(i) - meanX) * (static_cast<double>(i) - meanX);
  }
  return covariance / variance * n;
}

/// The caches fill during the first matches, so growth is counted from then on.
void MemoryOverMatches(benchmark::State& state) {
  constexpr int kWarmingMatches = 10;
  constexpr int kFramesBetweenPictures = 293;
  Season season;
  Screen screen(season.game);
  const auto playMatches = [&](int count) {
    std::vector<double> atMap;
    for (int frame = 0; std::ssize(atMap) < count; ++frame) {
      season.Step();
      if (season.IsAtMap()) {
        screen.Show(kPicturesOfTheMap);
        atMap.push_back(Megabytes("VmRSS:"));
      } else if (frame % kFramesBetweenPictures == 0) {
        screen.Show();
      }
    }
    return atMap;
  };
  for (auto _ : state) {
    playMatches(kWarmingMatches);
    state.counters["growth_mb"] = Rise(playMatches(kMatches));
    state.counters["peak_mb"] = Megabytes("VmHWM:");
  }
}

void OverAllThreads(benchmark::internal::Benchmark* timed) {
  timed->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(FirstLoad)->Iterations(1)->Apply(OverAllThreads);
BENCHMARK(BattingView)->Iterations(kFramesTimed)->Apply(OverAllThreads);
BENCHMARK(HitView)->Iterations(kFramesTimed)->Apply(OverAllThreads);
BENCHMARK(UndrawnMatch)->Iterations(10)->Apply(OverAllThreads);
BENCHMARK(MemoryOverMatches)->Iterations(1)->Apply(OverAllThreads);

}  // namespace

BENCHMARK_MAIN();
