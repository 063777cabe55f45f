/*
 * Turns a caught exception into a log line with the culprit's readable type name, and counts it.
 */
#include "engine/scene/guard.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/device/log.h"
#include "engine/scene/world.h"

namespace engine {

std::string NameOfType(const std::type_info& type) {
  // The demangler allocates with malloc, hence free as the deleter.
  const std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  return name ? name.get() : type.name();
}

void ReportFailure(const std::type_info& culprit, const std::exception& error) {
  World::CountFailedCallback();
  Log::Error(NameOfType(culprit) + " failed: " + error.what());
}

}  // namespace engine
