/*
 * Looks the spelling up as an SDL key and returns SDL's own name for it.
 */
#include "platform/sdl/key_name.h"

#include <SDL.h>

namespace platform {

std::optional<std::string> KeyName(const std::string& spelling) {
  const SDL_Keycode key = SDL_GetKeyFromName(spelling.c_str());
  if (key == SDLK_UNKNOWN) return std::nullopt;
  return SDL_GetKeyName(key);
}

}  // namespace platform
