#pragma once

#include "core/singleton.h"

namespace Corvane::P2 {

/// A short interlude after a wicket. It closes and starts the next delivery exactly once: when it
/// is skipped, or after three seconds.
class WicketCutsceneUi final : public Singleton<WicketCutsceneUi> {
 public:
  void OnClickSkip();

 private:
  void OnEnable() override;

  void StartTimer();
  void FinishCutscene();

  bool hasTrigerredContinue = false;
};

}  // namespace Corvane::P2
