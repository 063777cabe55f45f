/*
 * Turns a write error into a sentence for the player.
 */
#include "platform/services/save_failure_message.h"

#include <fmt/core.h>

#include <cerrno>

namespace platform {

std::string SaveFailureMessage(const std::error_code& error) {
  // Maps a system error to its portable condition, so codes from different categories can meet the
  // same cases. The category is checked first because the same number may mean something else in
  // another one.
  const std::error_condition condition = error.default_error_condition();
  if (condition.category() == std::generic_category()) {
    switch (condition.value()) {
      case ENOSPC:
      case EDQUOT:
        return "Progress could not be saved. The storage is full.";
      case EROFS:
        return "Progress could not be saved. The storage is read-only.";
      case EACCES:
      case EPERM:
        return "Progress could not be saved. The data folder may not be written to.";
      default:
        break;
    }
  }
  return fmt::format("Progress could not be saved: {}.", error.message());
}

}  // namespace platform
