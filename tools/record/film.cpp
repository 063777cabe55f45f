/*
 * Collects pictures with their start times and encodes them in memory as an animated WebP. Saving
 * encodes the whole film anew at one quality after another, from the highest down, and touches the
 * disk only once a result fits the limit.
 */
#include "record/film.h"

#include <fmt/format.h>
#include <webp/encode.h>
#include <webp/mux.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace record {
namespace {

constexpr int kQualities[] = {90, 80, 70, 60, 50, 40, 25};

int Milliseconds(double seconds) { return static_cast<int>(std::lround(seconds * 1000)); }

void Check(bool succeeded) {
  if (!succeeded) throw std::runtime_error("the WebP encoder failed");
}

}  // namespace

void Film::Add(engine::Image picture, double seconds) {
  // Each picture starts where the one before it ends: lengths of 1, 0.5 and 0.5 seconds give
  // starts at 0, 1 and 1.5.
  frames_.push_back({std::move(picture), seconds_});
  seconds_ += seconds;
}

std::vector<std::uint8_t> Film::Encode(int quality) const {
  // The first picture sets the size for all, and an empty film throws std::out_of_range here.
  const int width = frames_.at(0).picture.width;
  const int height = frames_.at(0).picture.height;
  WebPAnimEncoderOptions options;
  WebPConfig config;
  Check(WebPAnimEncoderOptionsInit(&options) && WebPConfigInit(&config));
  config.quality = static_cast<float>(quality);
  config.use_sharp_yuv = 1;
  const std::unique_ptr<WebPAnimEncoder, decltype(&WebPAnimEncoderDelete)> encoder(
      WebPAnimEncoderNew(width, height, &options), WebPAnimEncoderDelete);
  Check(encoder != nullptr);

  for (const Frame& frame : frames_) {
    WebPPicture picture;
    Check(WebPPictureInit(&picture));
    picture.use_argb = 1;
    picture.width = width;
    picture.height = height;
    const bool added =
        WebPPictureImportRGBX(&picture, frame.picture.rgba.data(), width * 4) &&
        WebPAnimEncoderAdd(encoder.get(), &picture, Milliseconds(frame.start), &config);
    // Freed before the check, which may throw and would otherwise leak it.
    WebPPictureFree(&picture);
    Check(added);
  }

  WebPData data{};
  // The null picture ends the animation, and its time tells how long the last frame stays.
  Check(WebPAnimEncoderAdd(encoder.get(), nullptr, Milliseconds(seconds_), nullptr) &&
        WebPAnimEncoderAssemble(encoder.get(), &data));
  std::vector<std::uint8_t> bytes(data.bytes, data.bytes + data.size);
  WebPDataClear(&data);
  return bytes;
}

void Film::Save(const std::filesystem::path& file, std::size_t maxKilobytes) const {
  std::size_t kilobytes = 0;
  for (const int quality : kQualities) {
    const std::vector<std::uint8_t> bytes = Encode(quality);
    // Rounded down, so 700,999 bytes still pass a limit of 700.
    kilobytes = bytes.size() / 1000;
    if (kilobytes > maxKilobytes) continue;

    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    // Closed before the test, so that a failure to write out the buffer is noticed too.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + file.string());
    fmt::print("{}: {} frames, quality {}, {} kB\n", file.filename().string(), frames_.size(),
               quality, kilobytes);
    return;
  }
  throw std::runtime_error(fmt::format("{} needs at least {} kB", file.string(), kilobytes));
}

}  // namespace record
