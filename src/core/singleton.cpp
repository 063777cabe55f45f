/*
 * Words the log messages for the `Singleton` template's lookup, which calls in here when quitting
 * blocks it or when it has searched the world.
 */
#include "core/singleton.h"

#include <string>

#include "engine/device/log.h"
#include "engine/scene/guard.h"

using engine::Log;

void SingletonLog::AlreadyQuitting(const std::type_info& type) {
  std::string name = engine::NameOfType(type);
  // Each pass removes one "::", so the loop ends: "A::B::C" becomes "A.B.C".
  for (std::size_t at = name.find("::"); at != std::string::npos; at = name.find("::")) {
    name.replace(at, 2, ".");
  }
  Log::Warning("[Singleton] Instance '" + name +
               "' already destroyed on application quit. Won't create again - returning null.");
}

void SingletonLog::LookedUp(const engine::Component* first, std::size_t count) {
  // Tested before `first`, which is also set when several were found.
  if (count > 1) {
    Log::Error(
        "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
        "Reopening the scene might fix it.");
  } else if (first) {
    Log::Info("[Singleton] Using instance already created: " + first->Object().name);
  } else {
    Log::Error("[Singleton] Does not exist in the scene.");
  }
}
