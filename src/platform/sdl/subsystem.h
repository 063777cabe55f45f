#pragma once

#include <SDL.h>

namespace platform {

/// Keeps one part of SDL started for as long as it lives.
class SdlSubsystem {
 public:
  explicit SdlSubsystem(Uint32 flag) : flag_(flag), started_(SDL_InitSubSystem(flag) == 0) {}
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;
  ~SdlSubsystem() {
    if (started_) SDL_QuitSubSystem(flag_);
  }

  /// False on a machine that lacks it; SDL_GetError then says why.
  bool Started() const { return started_; }

 private:
  Uint32 flag_;
  bool started_;
};

}  // namespace platform
