/*
 * Supplies an id for this installation and a reachability taken from the options. The id is looked
 * for in memory, then in storage, and is made and stored only if neither has a usable one.
 */
#include "platform/services/local_device_info.h"

#include <fmt/core.h>

#include <random>
#include <stdexcept>
#include <utility>

#include "engine/device/log.h"
#include "engine/time/random.h"

namespace platform {
namespace {

constexpr const char* kFileName = "device-id";
constexpr std::size_t kDigits = 32;

/// Empty if there is none that can be used.
std::string StoredId(const engine::Storage& storage) {
  try {
    std::string id = storage.Read(kFileName).value_or("");
    // A missing file arrives here as an empty string and fails the length test. Uppercase digits
    // fail too, and a rejected id is replaced by a new one.
    if (id.size() == kDigits && id.find_first_not_of("0123456789abcdef") == id.npos) return id;
  } catch (const std::runtime_error& error) {
    engine::Log::Error(fmt::format("LocalDeviceInfo, cannot read {}: {}", kFileName, error.what()));
  }
  return {};
}

std::string NewId(std::optional<std::uint64_t> seed) {
  std::random_device entropy;
  engine::RandomSource seeded(seed.value_or(0));
  std::string id;
  while (id.size() < kDigits) {
    // Padding to eight digits keeps the length exact: 0x1f becomes "0000001f", and four rounds
    // give 32. With a seed the same id comes out each time.
    id += fmt::format("{:08x}", static_cast<std::uint32_t>(seed ? seeded.Bits() : entropy()));
  }
  return id;
}

}  // namespace

LocalDeviceInfo::LocalDeviceInfo(std::shared_ptr<engine::Storage> storage,
                                 LocalServiceOptions options)
    : storage_(std::move(storage)), options_(std::move(options)) {}

const std::string& LocalDeviceInfo::UniqueId() {
  if (id_.empty()) id_ = StoredId(*storage_);
  if (id_.empty()) {
    id_ = NewId(options_.deviceIdSeed);
    // The new id serves for the rest of the run whatever the write returns.
    storage_->Write(kFileName, id_);
  }
  return id_;
}

engine::Reachability LocalDeviceInfo::InternetReachability() const {
  return options_.offline ? engine::Reachability::None : engine::Reachability::LocalNetwork;
}

}  // namespace platform
