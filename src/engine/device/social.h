#pragma once

#include <functional>

namespace engine {

/// The social service, which only wants to hear that the game has been opened.
class Social {
 public:
  virtual ~Social() = default;

  virtual bool IsStarted() const = 0;
  /// `done` is called on the main thread, whether or not the start succeeded.
  virtual void Start(std::function<void()> done) = 0;
  virtual void NoteActivation() = 0;
};

}  // namespace engine
