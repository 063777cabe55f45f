/*
 * Keeps a list of handlers for each event in a table indexed by the event's number. Adding or
 * removing copies the list, edits the copy and stores it in place of the old one. A publication
 * calls the observer, then walks the list it found, which its own shared pointer keeps alive even
 * if a handler replaces the entry.
 */
#include "core/ovro_event_handler.h"

#include <algorithm>
#include <array>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/scene/run_reset.h"

namespace Corvane::EventSystem {
namespace {

using Chain = std::vector<Callback>;

// A chain is replaced and never changed, so a publication can walk it while its handlers subscribe.
std::array<std::shared_ptr<const Chain>, static_cast<std::size_t>(EventID::EVENT_COUNT) + 1>
    eventTable;
// Held from copy to store, so that two edits cannot start from the same list and lose one of the
// changes.
std::mutex tableLock;
OvroEventHandler::Observer currentObserver;

const engine::RunReset kReset{OvroEventHandler::CleanUpTable};

std::shared_ptr<const Chain>& EntryOf(EventID event) {
  // EVENT_COUNT itself is still a valid index, and at() throws for anything beyond it.
  return eventTable.at(static_cast<std::size_t>(event));
}

template <class Edit>
void ReplaceChain(EventID event, const Edit& edit) {
  const std::scoped_lock lock(tableLock);
  auto& entry = EntryOf(event);
  Chain chain = entry ? *entry : Chain{};
  edit(chain);
  // An emptied chain is stored as null, which a publication skips.
  entry = chain.empty() ? nullptr : std::make_shared<const Chain>(std::move(chain));
}

}  // namespace

void OvroEventHandler::AddListener(EventID eventType, const Callback& handler) {
  ReplaceChain(eventType, [&](Chain& chain) { chain.push_back(handler); });
}

void OvroEventHandler::RemoveListener(EventID eventType, const Callback& handler) {
  ReplaceChain(eventType, [&](Chain& chain) {
    const auto last = std::find(chain.rbegin(), chain.rend(), handler);
    // The base of a reverse iterator is one past its element: in {a, b, a} the last a is at 2, its
    // base is at 3, and prev leads back to 2.
    if (last != chain.rend()) chain.erase(std::prev(last.base()));
  });
}

void OvroEventHandler::TriggerEvent(EventID eventType, const Payload& arg) {
  if (currentObserver) currentObserver(eventType, arg);
  if (const std::shared_ptr<const Chain> chain = EntryOf(eventType)) {
    for (const Callback& handler : *chain) handler(arg);
  }
}

void OvroEventHandler::CleanUpTable() { eventTable.fill(nullptr); }

void OvroEventHandler::SetObserver(Observer observer) { currentObserver = std::move(observer); }

}  // namespace Corvane::EventSystem
