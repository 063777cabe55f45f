#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "progress/store/virtual_item.h"

namespace Corvane {

/// The player's items by id, in the order in which they were added.
class Inventory {
 public:
  /// The item with that id, or null.
  VirtualItem* Find(std::string_view itemId) const {
    for (const auto& item : items_) {
      if (item->itemId == itemId) return item.get();
    }
    return nullptr;
  }

  /// An item that is already there under the same id stays, and `item` is dropped.
  void Add(std::unique_ptr<VirtualItem> item) {
    if (!Find(item->itemId)) items_.push_back(std::move(item));
  }

  const std::vector<std::unique_ptr<VirtualItem>>& Items() const { return items_; }

 private:
  std::vector<std::unique_ptr<VirtualItem>> items_;
};

}  // namespace Corvane
