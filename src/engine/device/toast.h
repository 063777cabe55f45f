#pragma once

#include <optional>
#include <string>

namespace engine {

/// Short messages that appear over everything and go away by themselves.
class Toast {
 public:
  virtual ~Toast() = default;

  virtual void Show(std::string message) = 0;

  /// For the overlay that draws them: the oldest message that it has not had yet.
  virtual std::optional<std::string> TakeNext() = 0;
};

}  // namespace engine
