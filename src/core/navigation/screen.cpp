/*
 * Names a screen by using its number as an index into a table kept in the order of the
 * enumerators.
 */
#include "core/navigation/screen.h"

#include <array>

namespace Corvane::P2 {

std::string ScreenName(Screen screen) {
  constexpr std::array kNames{"Home",       "Match_Details", "Settings", "OutOfResource", "HUD",
                              "OverChange", "SaveWicket",    "GameOver", "WicketCutScene"};
  // A negative value wraps to a huge index, so it too comes out as a number.
  const auto index = static_cast<std::size_t>(screen);
  return index < kNames.size() ? kNames[index] : std::to_string(static_cast<int>(screen));
}

}  // namespace Corvane::P2
