#include "clips.h"
#include "strike.h"

namespace sounds {
namespace {

using Pass = Filter::Pass;

/// A boot on dry turf: the heel's thud, then the studs through the grass.
Signal Footstep(Dice& dice) {
  Signal step = Ring({{85, 0.024, 0.55}, {160, 0.014, 0.4}}, dice.About(0.12));
  Add(step, Burst(0.003, 0.016, {Pass::Band, 380 * dice.About(0.2), 0.9}, dice), 0, 0.7);
  const Signal studs = Burst(0.008, 0.02, {Pass::Band, 2800 * dice.About(0.25), 0.8}, dice);
  Add(step, studs, dice.Between(0.008, 0.02), 0.26);
  return step;
}

/// A knock on a turned stick, whose modes are those of a free bar. A bail is tuned far higher than
/// a stump.
Signal Knock(double tuning, Dice& dice) {
  Signal knock =
      Ring({{410, 0.026, 0.7}, {1130, 0.018, 1}, {2210, 0.011, 0.7}, {3660, 0.006, 0.45}}, tuning);
  Add(knock, Burst(0.0002, 0.003, {Pass::Band, 3200, 0.7}, dice), 0, 1.3);
  return knock;
}

}  // namespace

Signal RunUp(Dice& dice) {
  struct Footfall {
    double seconds, weight;
  };
  // Timed to the bowler's clip: the approach, the leap, back foot, front foot, the follow-through.
  constexpr Footfall kFootfalls[] = {{0.01, 0.3},  {0.25, 0.38}, {0.50, 0.45}, {0.75, 0.55},
                                     {1.00, 0.7},  {1.44, 0.85}, {1.60, 1.0},  {1.93, 0.6},
                                     {2.21, 0.35}, {2.51, 0.2}};
  constexpr double kArmComesOver = 1.6;
  Signal mix;
  for (const Footfall& footfall : kFootfalls) {
    Add(mix, Footstep(dice), footfall.seconds, footfall.weight);
  }
  Add(mix, Burst(0.11, 0.04, {Pass::Band, 1100, 1.5}, dice), kArmComesOver, 0.2);
  return AsOneShot(InStadium(mix, 0.5, 0.06), 3.1, 0.75);
}

Signal BatCrack(Dice& dice) {
  // Willow is soft and heavily damped: the blade's modes are gone in a few hundredths of a second.
  Signal mix = Ring({{190, 0.020, 0.35},
                     {640, 0.017, 0.7},
                     {1080, 0.016, 1.0},
                     {1290, 0.011, 0.6},
                     {1760, 0.010, 0.7},
                     {2450, 0.007, 0.5},
                     {3380, 0.004, 0.4}});
  Add(mix, Burst(0.0002, 0.0028, {Pass::Band, 3600, 0.6}, dice), 0, 2.2);
  Add(mix, Burst(0.0005, 0.011, {Pass::Band, 1300, 1.2}, dice), 0, 1.2);
  // Rounding off the first spike lets the body of the sound be louder.
  for (double& sample : mix) sample = std::tanh(0.7 * sample);
  return AsOneShot(InStadium(mix, 0.9, 0.22), 0.8, 0.85);
}

Signal Thump(Dice& dice) {
  Signal mix = Ring({{115, 0.035, 1}, {205, 0.022, 0.7}, {340, 0.012, 0.4}});
  Add(mix, Burst(0.001, 0.012, {Pass::Low, 1100}, dice), 0, 0.9);
  return AsOneShot(InStadium(mix, 0.4, 0.06), 0.35, 0.8);
}

Signal StumpRattle(Dice& dice) {
  struct Hit {
    double seconds, tuning, force;
  };
  constexpr Hit kHits[] = {
      // The ball, then stump against stump.
      {0.000, 1.00, 1.0},
      {0.034, 1.13, 0.7},
      {0.081, 0.92, 0.55},
      {0.139, 1.07, 0.35},
      {0.182, 0.97, 0.2},
      // The bails fly off, land and bounce.
      {0.017, 2.70, 0.4},
      {0.058, 3.05, 0.35},
      {0.410, 2.70, 0.2},
      {0.485, 3.05, 0.17},
      {0.540, 2.70, 0.1},
      {0.600, 3.05, 0.08},
      {0.625, 2.70, 0.05},
  };
  Signal mix = Ring({{130, 0.03, 0.7}});
  for (const Hit& hit : kHits) Add(mix, Knock(hit.tuning, dice), hit.seconds, hit.force);
  for (double& sample : mix) sample = std::tanh(0.5 * sample);
  return AsOneShot(InStadium(mix, 0.9, 0.18), 1.1, 0.85);
}

Signal Chime(Dice& dice) {
  constexpr double kRisingChordHertz[] = {523.25, 659.26, 783.99, 1046.50};
  Signal mix;
  double seconds = 0;
  for (const double hertz : kRisingChordHertz) {
    Add(mix, Ring({{1, 0.24, 1}, {2, 0.14, 0.25}, {4, 0.05, 0.16}}, hertz), seconds);
    Add(mix, Burst(0.0005, 0.003, {Pass::Band, 3 * hertz, 2}, dice), seconds, 0.15);
    seconds += 0.085;
  }
  return AsOneShot(InStadium(mix, 0.9, 0.12), 1.4, 0.55);
}

}  // namespace sounds
