/*
 * Builds the sounds of the stands from single people. Remark and Call write what one voice does as
 * a list of moments, which a random Speaker says; Chatter, Chorus, Applause and Whistles scatter
 * many such people over time. The public functions mix these layers, put them through InStadium
 * and finish them as a loop or a one-shot. All draw from the one Dice they are handed, so an added
 * or moved draw changes what comes after it.
 */
#include <cmath>
#include <vector>

#include "clips.h"
#include "strike.h"
#include "voice.h"

namespace sounds {
namespace {

using Utterance = std::vector<Moment>;

constexpr double kWashSeconds = 1.5;

/// A few words of talk: syllables on a pitch that sinks toward the end.
Utterance Remark(Dice& dice) {
  // Vowels listed twice are meant to come up more often.
  constexpr Vowel kVowels[] = {kEe, kEh, kEh, kAh, kAh, kUh, kUh, kAw, kOh, kOo};
  Utterance remark{{0, 1.1, 0, kUh}};
  // From 3 to 11 syllables.
  const std::size_t syllables = 3 + dice.Index(9);
  double seconds = 0;
  for (std::size_t i = 0; i < syllables; ++i) {
    const double length = dice.Between(0.13, 0.3);
    // With 3 syllables the pitch steps through 1.25, 1.15 and 1.05, before the random spread.
    const double pitch = (1.25 - 0.3 * i / syllables) * dice.About(0.14);
    const double stress = dice.Between(0.4, 1);
    const Vowel vowel = kVowels[dice.Index(std::size(kVowels))];
    remark.push_back({seconds + 0.25 * length, pitch, stress, vowel});
    remark.push_back({seconds + 0.65 * length, pitch * dice.About(0.08), 0.8 * stress, vowel});
    seconds += length;
    // The voice dips between syllables without stopping, and falls silent after the last.
    remark.push_back({seconds, 0.95 * pitch, i + 1 < syllables ? 0.1 : 0, kUh});
  }
  return remark;
}

/// What people call out together. Pitches are against their talking pitch.
struct Cry {
  Vowel opening, held, closing;
  double startPitch, topPitch, endPitch;
  /// Seconds to full voice, and in all.
  double rise, length;
  // Handed to Speaker::Say, where talk gets 0.15.
  double effort;
};

// `rise` must stay below `length`, or the moments of Call fall out of order.
constexpr Cry kYeah{kEe, kEh, kAh, 1.6, 2.3, 1.6, 0.2, 2.0, 1};
constexpr Cry kRoar{kUh, kAh, kAh, 1.5, 2.1, 1.5, 0.3, 2.5, 1};
constexpr Cry kWhoop{kOo, kOo, kOh, 1.8, 3.2, 2.0, 0.2, 0.8, 0.7};
constexpr Cry kHey{kUh, kEh, kEe, 1.6, 2.0, 1.5, 0.08, 0.55, 0.8};
constexpr Cry kOoh{kOo, kOh, kAh, 1.2, 1.9, 1.6, 0.35, 1.2, 0.55};
// The one cry that ends below the talking pitch.
constexpr Cry kAww{kOh, kAw, kOh, 1.7, 1.85, 0.95, 0.2, 1.7, 0.35};

// One pitch and one pace are drawn for the whole call, so the shape of the cry survives in each
// voice. Before that spread, kRoar peaks at 0.3 s, has sunk to a pitch of 1.86 at 1.29 s, and ends
// at 2.5 s.
Utterance Call(const Cry& cry, Dice& dice) {
  const double pitch = dice.About(0.13);
  const double pace = dice.About(0.3);
  const double middle = std::lerp(cry.rise, cry.length, 0.45);
  return {{0, cry.startPitch * pitch, 0, cry.opening},
          {cry.rise * pace, cry.topPitch * pitch, 1, cry.held},
          {middle * pace, std::lerp(cry.topPitch, cry.endPitch, 0.4) * pitch, 0.75, cry.held},
          {cry.length * pace, cry.endPitch * pitch, 0, cry.closing}};
}

/// When people join in: evenly over `seconds` with a `haste` of 1, mostly at once with more.
struct Entry {
  double seconds, haste;

  // A draw of 0.5 with a haste of 3 gives an eighth of `seconds`, and with 1 a half.
  double Draw(Dice& dice) const { return seconds * std::pow(dice.Between(0, 1), haste); }
};

Signal Chatter(int remarks, double seconds, Dice& dice) {
  Signal mix;
  for (int i = 0; i < remarks; ++i) {
    const Speaker speaker = Speaker::Anyone(dice);
    const Signal remark = speaker.Say(Remark(dice), 0.15, dice);
    Add(mix, remark, dice.Between(0, seconds));
  }
  // Brings the peak to 1 however many people there are, so that the caller's gain alone sets the
  // balance. The last voices run on past `seconds`.
  return WithPeak(mix, 1);
}

Signal Chorus(const Cry& cry, int people, Entry entry, Dice& dice) {
  Signal mix;
  for (int i = 0; i < people; ++i) {
    const Speaker speaker = Speaker::Anyone(dice);
    const Signal call = speaker.Say(Call(cry, dice), cry.effort, dice);
    Add(mix, call, entry.Draw(dice));
  }
  return WithPeak(mix, 1);
}

/// Each person has their own hands, pace and distance, and tires after about `stamina` seconds.
Signal Applause(int people, Entry entry, double stamina, Dice& dice) {
  Signal mix;
  for (int i = 0; i < people; ++i) {
    // A whole speaker is drawn for the nearness alone, which spreads the clappers as the voices
    // are spread.
    const double nearness = Speaker::Anyone(dice).nearness;
    // Cupped palms ring low and hollow; flat ones smack.
    const double cavityHertz = 750 * std::pow(3.2, dice.Between(0, 1));
    const double period = dice.Between(0.19, 0.33);
    const double start = entry.Draw(dice);
    const double length = stamina * dice.About(0.45);
    Signal claps;
    // Each gap varies a little by itself, so that nobody claps like a machine.
    for (double t = 0; t < length; t += period * dice.About(0.08)) {
      const Filter cavity(Filter::Pass::Band, cavityHertz * dice.About(0.1), 3);
      Signal clap = Burst(0.0004, 0.0055, cavity, dice);
      Add(clap, Burst(0.0002, 0.0022, {Filter::Pass::High, 2200}, dice), 0, 0.5);
      // Tiring shows late: halfway through, a clap still has 0.91 of its strength, and at the end
      // 0.3.
      Add(claps, clap, t, dice.About(0.3) * (1 - 0.7 * std::pow(t / length, 3)));
    }
    // Distance both dulls and quietens: a nearness of 0.5 cuts at 7000 Hz and halves the gain.
    Add(mix, Filtered(claps, {Filter::Pass::Low, 3500 + 7000 * nearness}), start, nearness);
  }
  return WithPeak(mix, 1);
}

/// Two fingers in the mouth: up, held, and away.
Signal Whistles(int count, Entry entry, Dice& dice) {
  Signal mix;
  for (int i = 0; i < count; ++i) {
    Signal whistle(Samples(dice.Between(0.4, 0.9)));
    const double topHertz = dice.Between(2100, 3100);
    double phase = 0, waver = 0;
    for (std::size_t s = 0; s < whistle.size(); ++s) {
      const double along = static_cast<double>(s) / whistle.size();
      // Starts at 0.65 of the top pitch, is at 0.99 halfway, and falls to 0.75 at the end.
      const double bend = 1 - 0.35 * std::exp(-9 * along) - 0.25 * std::pow(along, 5);
      // Noise is summed with a slow leak, so the pitch wanders but is drawn back.
      waver = 0.998 * waver + 0.0009 * dice.Noise();
      // The phase is summed sample by sample, so that a changing pitch makes no jumps in the wave.
      phase += topHertz * (bend + waver) / kSampleRate;
      whistle[s] = std::sin(kTurn * phase) * std::sin(kTurn / 2 * along);
    }
    // Drawn before the call, because C++ leaves the order of arguments open and the gain is a draw
    // too.
    const double at = entry.Draw(dice);
    Add(mix, whistle, at, dice.Between(0.4, 1));
  }
  // Not brought to a peak of 1, unlike the other layers, so overlapping whistles add up. The
  // callers' gains for it are small.
  return mix;
}

}  // namespace

Signal MatchAmbience(Dice& dice) {
  constexpr double kSeconds = 20;
  // Entries spread over the same seconds that AsLoop is given; change both together.
  constexpr Entry kAnyTime{kSeconds, 1};
  Signal mix = Chatter(1500, kSeconds, dice);
  Add(mix, Chorus(kRoar, 160, kAnyTime, dice), 0, 0.22);
  Add(mix, Chorus(kHey, 26, kAnyTime, dice), 0, 0.45);
  Add(mix, Chorus(kWhoop, 8, kAnyTime, dice), 0, 0.25);
  Add(mix, Applause(22, kAnyTime, 1.8, dice), 0, 0.4);
  Add(mix, Whistles(3, kAnyTime, dice), 0, 0.02);
  return AsLoop(InStadium(mix, kWashSeconds, 0.9), kSeconds, 0.65);
}

// About 37 remarks begin each second, against 75 in a match, with no roar, whoop or whistle.
Signal PracticeAmbience(Dice& dice) {
  constexpr double kSeconds = 14;
  constexpr Entry kAnyTime{kSeconds, 1};
  Signal mix = Chatter(520, kSeconds, dice);
  Add(mix, Chorus(kHey, 7, kAnyTime, dice), 0, 0.3);
  Add(mix, Applause(6, kAnyTime, 1.5, dice), 0, 0.3);
  return AsLoop(InStadium(mix, kWashSeconds, 1), kSeconds, 0.5);
}

Signal ShotReaction(Dice& dice) {
  Signal mix;
  // The gasp leads, and the clapping waits until half a second in.
  Add(mix, Chorus(kOoh, 200, {0.4, 1.6}, dice), 0.06);
  Add(mix, Chorus(kHey, 50, {1.0, 1.5}, dice), 0.15, 0.55);
  Add(mix, Applause(50, {0.7, 1}, 1.2, dice), 0.5, 0.6);
  return AsOneShot(InStadium(mix, kWashSeconds, 0.7), 2.8, 0.85);
}

Signal Cheer(Dice& dice) {
  // With a haste of 3, about half of the roar has joined within 0.18 s; the whoops and whistles
  // straggle in behind it.
  Signal mix = Chorus(kRoar, 260, {1.4, 3}, dice);
  Add(mix, Chorus(kYeah, 200, {1.8, 3}, dice), 0, 0.9);
  Add(mix, Chorus(kWhoop, 30, {2.6, 1.3}, dice), 0.2, 0.4);
  Add(mix, Applause(130, {1.0, 1.3}, 2.7, dice), 0.3, 0.8);
  Add(mix, Whistles(6, {2.4, 1}, dice), 0.4, 0.06);
  return AsOneShot(InStadium(mix, kWashSeconds, 0.7), 4.8, 0.8);
}

Signal Groan(Dice& dice) {
  Signal mix = Chorus(kAww, 320, {0.35, 1.8}, dice);
  // The murmur comes in under the groan while that is still sinking.
  Add(mix, Chatter(70, 0.9, dice), 0.9, 0.2);
  return AsOneShot(InStadium(mix, kWashSeconds, 0.7), 3.0, 0.7);
}

Signal Ovation(Dice& dice) {
  // Clapping carries this one, with more stamina than in the cheer and no chorus.
  Signal mix = Applause(170, {0.8, 1.8}, 3.3, dice);
  Add(mix, Chatter(120, 3, dice), 0, 0.1);
  Add(mix, Whistles(2, {2, 1}, dice), 0.5, 0.02);
  return AsOneShot(InStadium(mix, kWashSeconds, 0.45), 5.4, 0.85);
}

}  // namespace sounds
