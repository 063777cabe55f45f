// Synthesises every sound of the game. The same source always gives the same files.
//
//     make_sounds assets/sounds

#include <exception>
#include <iostream>

#include "clips.h"

namespace {

struct Clip {
  const char* file;
  sounds::Signal (*make)(sounds::Dice&);
  std::uint32_t seed;
};

constexpr Clip kClips[] = {
    {"stadiumAmbience.wav", sounds::MatchAmbience, 1},
    {"tutorialAmbience.wav", sounds::PracticeAmbience, 2},
    {"crowd2_3Reaction.wav", sounds::ShotReaction, 3},
    {"crowd6Reaction.wav", sounds::Cheer, 4},
    {"crowdOh.wav", sounds::Groan, 5},
    {"crowdClap.wav", sounds::Ovation, 6},
    {"bowlerRunup.wav", sounds::RunUp, 7},
    {"shotSound.wav", sounds::BatCrack, 8},
    {"thumpSound.wav", sounds::Thump, 9},
    {"stump.wav", sounds::StumpRattle, 10},
    {"stageComplete.wav", sounds::Chime, 11},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_sounds FOLDER\n";
    // Status 2 means a wrong call; status 1, below, means that the work itself failed.
    return 2;
  }
  try {
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (const Clip& clip : kClips) {
      // Each clip rolls its own dice from its own seed, so adding or reordering rows leaves the
      // noise of the others unchanged.
      sounds::Dice dice(clip.seed);
      sounds::WriteWav(folder / clip.file, clip.make(dice));
      std::cout << clip.file << '\n';
    }
  } catch (const std::exception& error) {
    // Creating the folder and writing a clip both report by throwing, so the first failure ends
    // the run. Clips already written stay where they are.
    std::cerr << "make_sounds: " << error.what() << '\n';
    return 1;
  }
}
