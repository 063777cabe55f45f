#include "content/screens/screen_map.h"

namespace content {

Corvane::P2::ScreenObjectDictionary ScreenMap(const GameOptions&) { return {}; }

}  // namespace content
