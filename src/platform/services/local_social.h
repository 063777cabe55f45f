#pragma once

#include "engine/device/log.h"
#include "engine/device/social.h"

namespace platform {

/// A social service whose only audience is the log.
class LocalSocial final : public engine::Social {
 public:
  bool IsStarted() const override { return started_; }

  void Start(std::function<void()> done) override {
    started_ = true;
    done();
  }

  void NoteActivation() override { engine::Log::Info("LocalSocial, the game was opened"); }

 private:
  bool started_ = false;
};

}  // namespace platform
