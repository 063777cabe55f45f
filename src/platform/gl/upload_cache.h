#pragma once

#include <memory>
#include <unordered_map>

namespace platform {

/// What has been made for the GPU out of shared, unchanging sources. It keeps no source alive.
template <class Source, class Uploaded>
class UploadCache {
 public:
  /// Calls `make(*source)` the first time. The result lasts until the source is gone, or `Clear`.
  template <class Make>
  Uploaded& Of(const std::shared_ptr<const Source>& source, const Make& make) {
    auto found = entries_.find(source.get());
    // A new source may have been given the address of one that is gone.
    if (found == entries_.end() || found->second.source.expired()) {
      found = entries_.insert_or_assign(source.get(), Entry{source, make(*source)}).first;
    }
    return found->second.uploaded;
  }

  /// Frees what was made of sources that are gone.
  void Sweep() {
    std::erase_if(entries_, [](const auto& entry) { return entry.second.source.expired(); });
  }

  void Clear() { entries_.clear(); }

 private:
  struct Entry {
    std::weak_ptr<const Source> source;
    Uploaded uploaded;
  };

  std::unordered_map<const Source*, Entry> entries_;
};

}  // namespace platform
