#pragma once

#include <memory>
#include <string>

#include "engine/graphics/image.h"
#include "engine/scene/component.h"

namespace engine {

class VideoClip;

/// Plays a short, silent video on game time. A canvas image shows its frames.
class VideoPlayer final : public Component {
 public:
  /// videos/<clip>.webp among the assets. Another name starts that clip from its beginning. A clip
  /// that cannot be read is logged once, and has no length and no frames.
  std::string clip;
  /// Starts from the beginning whenever the component starts to run.
  bool playsWhenShown = true;
  bool loops = true;

  /// From the beginning.
  void Play();
  /// Stays on the frame that it has reached.
  void Stop() { playing_ = false; }
  /// False again once a clip that does not loop has ended.
  bool IsPlaying() const { return playing_; }

  /// Seconds into the clip, and the seconds that it lasts.
  float Time() const { return time_; }
  float Duration();

  /// What shows now, or null. Nothing is decoded unless this is called.
  std::shared_ptr<const Image> Frame();

 private:
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override { Stop(); }
  VideoClip* Opened();

  std::string openedName_;
  std::shared_ptr<VideoClip> opened_;
  float time_ = 0;
  bool playing_ = false;
};

}  // namespace engine
