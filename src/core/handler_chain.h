#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Corvane {

/// A notification with any number of handlers, each filed under the address of its owner.
///
/// A change swaps in a new list, so a handler may add or remove handlers while it is being called.
/// An owner must remove its handlers before it goes away.
template <class... Args>
class HandlerChain {
 public:
  using Handler = std::function<void(Args...)>;

  void Add(const void* owner, const Handler& handler) {
    Change([&](List& list) { list.push_back({owner, handler}); });
  }

  /// Removes every handler of `owner`; none is fine.
  void Remove(const void* owner) {
    Change([&](List& list) {
      std::erase_if(list, [&](const Entry& entry) { return entry.owner == owner; });
    });
  }

  void Clear() { list_.store(nullptr); }

  /// Calls the handlers that are present now, in the order in which they were added.
  void Raise(Args... args) const {
    if (const auto list = list_.load()) {
      for (const Entry& entry : *list) entry.handler(args...);
    }
  }

 private:
  struct Entry {
    const void* owner;
    Handler handler;
  };
  using List = std::vector<Entry>;

  template <class Edit>
  void Change(Edit edit) {
    std::shared_ptr<const List> seen = list_.load();
    std::shared_ptr<List> changed;
    do {
      changed = seen ? std::make_shared<List>(*seen) : std::make_shared<List>();
      edit(*changed);
    } while (!list_.compare_exchange_weak(seen, changed));
  }

  std::atomic<std::shared_ptr<const List>> list_;
};

}  // namespace Corvane
