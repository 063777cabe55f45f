#pragma once

#include <exception>
#include <string>
#include <typeinfo>

namespace engine {

/// A type as it is written in the source, with its namespaces.
std::string NameOfType(const std::type_info& type);

/// Logs a failed callback and counts it in World::FailedCallbacks.
void ReportFailure(const std::type_info& culprit, const std::exception& error);

/// Makes a call from the engine into the game. A failure ends that call alone and is blamed on the
/// type of `culprit`.
template <class Culprit, class Call>
void Guarded(const Culprit& culprit, Call&& call) {
  try {
    call();
  } catch (const std::exception& error) {
    ReportFailure(typeid(culprit), error);
  }
}

}  // namespace engine
