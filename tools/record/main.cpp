// Plays the game to make its videos and the pictures of its documentation.

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdlib>

#include "app/command_line.h"
#include "platform/asset_folder.h"
#include "record/stills.h"
#include "record/videos.h"
#include "tutorial/stages.h"

namespace {

using namespace record;
namespace fs = std::filesystem;

// Film::Save counts a kilobyte as 1000 bytes.
constexpr std::size_t kVideoKilobytes = 700;
constexpr std::size_t kStillKilobytes = 300;
constexpr std::size_t kAnimationKilobytes = 2000;

// Makes the wanted parts in the order below, whatever the order of the names. An empty list means
// all of them.
void Record(const fs::path& project, const std::vector<std::string>& only) {
  const auto video = [&](const std::string& name, const Film& film) {
    const fs::path file = fs::path("videos") / (name + ".webp");
    film.Save(project / "assets" / file, kVideoKilobytes);
    // The picture of the tutorial shows a hint, which must be the new one.
    const fs::path inUse = platform::AssetFolder() / file;
    // Copying a file does not make the folders above it, and it fails on an existing file unless
    // told to overwrite.
    fs::create_directories(inUse.parent_path());
    fs::copy_file(project / "assets" / file, inUse, fs::copy_options::overwrite_existing);
  };
  const auto image = [&](const std::string& name) {
    return project / "docs/images" / (name + ".webp");
  };
  const auto still = [&](const std::string& name, const engine::Image& picture) {
    Film(picture).Save(image(name), kStillKilobytes);
  };
  // The names asked for here must be spelt as in the check of --only, or a part could be made only
  // when everything is.
  const auto wanted = [&](const char* part) {
    return only.empty() || std::ranges::count(only, part) > 0;
  };

  // These come before the stills, because the tutorial's picture shows a hint. With stills alone,
  // it shows the hint that already lies in the asset folder.
  if (wanted("hints")) {
    video("hint_tap_right", TapHint(Corvane::Stages::kHitRight));
    video("hint_tap_left", TapHint(Corvane::Stages::kHitLeft));
    video("hint_swipe", SwipeHint());
  }
  if (wanted("advert")) video("advert", Advert());
  if (wanted("six")) Six().Save(image("six"), kAnimationKilobytes);
  if (wanted("stills")) {
    // Both pictures come from one replay, so the search for a six is made once for the two.
    const MatchStills match = ShootMatch();
    still("batting", match.batting);
    still("hit", match.hit);
    const CareerStills career = ShootCareer();
    still("result", career.result);
    still("map", career.map);
    still("tutorial", ShootTutorial());
    still("swipes", ShootSwipes());
  }
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App command("Records assets/videos and docs/images from the game.", "record");
  fs::path project;
  std::vector<std::string> only;
  command.add_option("project", project, "The folder that holds assets and docs")
      ->required()
      ->check(CLI::ExistingDirectory);
  // Takes several names: --only hints six makes these two parts. Any other name is refused before
  // recording starts.
  command.add_option("--only", only, "Make only these")
      ->check(CLI::IsMember({"hints", "advert", "six", "stills"}));

  return app::ParseAndRun(command, argc, argv, [&] {
    Record(project, only);
    return EXIT_SUCCESS;
  });
}
