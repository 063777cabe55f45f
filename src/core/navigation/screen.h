#pragma once

#include <string>

namespace Corvane::P2 {

enum class Screen {
  Home,
  Match_Details,
  Settings,
  OutOfResource,
  HUD,
  OverChange,
  SaveWicket,
  GameOver,
  WicketCutScene,
};

/// How a screen is opened.
enum class ScreenType {
  /// On top of all that is open.
  Additive,
  /// As the new base screen, in place of all that is open.
  Replace,
  /// On top, with the base screen hidden until the last stacked screen closes.
  Additive_Hide,
};

/// The screen as it is spelt above, or the number of a value without a name.
std::string ScreenName(Screen screen);

}  // namespace Corvane::P2
