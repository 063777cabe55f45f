/*
 * Reads the whole file into memory, lists when each frame ends, then decodes frames in order on
 * request. The decoder's position and the last image are kept between calls, so asking for a later
 * time continues from there.
 */
#include "engine/graphics/video_clip.h"

#include <webp/demux.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace engine {

VideoClip::VideoClip(const std::filesystem::path& file) : decoder_(nullptr, WebPAnimDecoderDelete) {
  std::ifstream in(file, std::ios::binary);
  bytes_.assign(std::istreambuf_iterator<char>(in), {});
  // The decoder reads from these bytes without copying them, so `bytes_` must stay unchanged for
  // as long as it lives.
  const WebPData data{bytes_.data(), bytes_.size()};
  decoder_.reset(WebPAnimDecoderNew(&data, nullptr));

  WebPIterator frame;
  if (!decoder_ || !WebPDemuxGetFrame(WebPAnimDecoderGetDemuxer(decoder_.get()), 1, &frame)) {
    throw std::runtime_error("cannot play the video " + file.string());
  }
  int end = 0;
  do {
    // At least 1 ms each keeps the ends rising: durations 40, 0 and 40 give 40, 41 and 81.
    frameEnds_.push_back(end += std::max(frame.duration, 1));
  } while (WebPDemuxNextFrame(&frame));
  WebPDemuxReleaseIterator(&frame);
}

std::shared_ptr<const Image> VideoClip::FrameAt(float seconds) {
  // Leaving the last end out of the search makes late times land on the last frame: with ends 40,
  // 41 and 81, both 0.05 s and 10 s want frame 3.
  const auto showing =
      std::upper_bound(frameEnds_.begin(), frameEnds_.end() - 1, static_cast<int>(seconds * 1000));
  const std::size_t wanted = showing - frameEnds_.begin() + 1;
  // A frame is built on the ones before it, so going back means starting again.
  if (wanted < framesDecoded_) {
    WebPAnimDecoderReset(decoder_.get());
    framesDecoded_ = 0;
  }
  std::uint8_t* pixels = nullptr;
  for (int end = 0; framesDecoded_ < wanted; ++framesDecoded_) {
    if (!WebPAnimDecoderGetNext(decoder_.get(), &pixels, &end)) return frame_;
  }
  // Null when no frame had to be decoded, and then the same image is returned again.
  if (pixels) {
    WebPAnimInfo info;
    WebPAnimDecoderGetInfo(decoder_.get(), &info);
    const int width = static_cast<int>(info.canvas_width);
    const int height = static_cast<int>(info.canvas_height);
    // Copied, because the decoder reuses its pixel buffer for the next frame.
    frame_ =
        std::make_shared<const Image>(Image{width, height, {pixels, pixels + width * height * 4}});
  }
  return frame_;
}

}  // namespace engine
