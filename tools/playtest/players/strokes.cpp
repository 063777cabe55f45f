#include "playtest/players/strokes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace playtest {
namespace {

constexpr Shot kDrive{"DriveShot", 180, 0.15f, 0.3f};
constexpr Shot kPull{"PullShot", 90, 0.1f, 0.1f};
constexpr Shot kCut{"CutShot", 270, 0.6f, -0.7f};

/// The first is all that a beginner knows.
constexpr Stroke kStrokes[] = {
    {kDrive, 0, 235, 5, false},     {kDrive, 0, 268, 5, true},    {kDrive, 37, 270, 30, false},
    {kDrive, -37, 270, -20, false}, {kPull, 0, 150, -23, false},  {kPull, 0, 200, -46, false},
    {kPull, 0, 250, -70, false},    {kPull, -42, 240, -36, true}, {kCut, 0, 190, 82, false},
    {kCut, 0, 260, 60, false},      {kCut, 42, 260, 80, true},
};

/// A ball that pitches nearer than this stays too low for a level bat.
constexpr float kFullLength = 2.7f;
/// One that pitches further away than this gets up too high to drive well.
constexpr float kShortLength = 5.4f;
constexpr float kRoomToCut = 0.55f;
constexpr float kOnThePads = 0.1f;

/// A gap this wide on both sides is as good as any; and going over the top is worth this much gap.
constexpr float kWideGapDegrees = 20;
constexpr float kLoftWorthDegrees = 10;

const Shot& ShotFor(float line, float length) {
  if (length < kFullLength) return kDrive;
  if (line > kRoomToCut) return kCut;
  return length > kShortLength || line < kOnThePads ? kPull : kDrive;
}

float Promise(const Stroke& stroke, std::span<const float> fieldBearings) {
  float gap = kWideGapDegrees;
  for (const float fielder : fieldBearings) gap = std::min(gap, std::abs(fielder - stroke.bearing));
  return gap + (stroke.isLofted ? kLoftWorthDegrees : 0);
}

}  // namespace

const Stroke& ChooseStroke(Habit habit, float line, float length,
                           std::span<const float> fieldBearings, engine::RandomSource& chance) {
  if (habit == Habit::AlwaysDrives) return kStrokes[0];

  const Shot& shot = ShotFor(line, length);
  std::vector<const Stroke*> choices;
  for (const Stroke& stroke : kStrokes) {
    // To find a gap he will drive any ball.
    const bool isOpenToHim = habit == Habit::AimsForGaps && &stroke.shot == &kDrive;
    if (&stroke.shot == &shot || isOpenToHim) choices.push_back(&stroke);
  }
  if (habit == Habit::PlaysLineAndLength) return *choices[chance.Integer(0, std::ssize(choices))];
  return **std::ranges::max_element(
      choices, {}, [&](const Stroke* stroke) { return Promise(*stroke, fieldBearings); });
}

}  // namespace playtest
