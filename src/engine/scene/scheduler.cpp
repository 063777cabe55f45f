/*
 * Steps the coroutines that belong to components. Start takes the first step at once, and Resume
 * takes a later one when the phase, the due frame and any condition agree. Stopping only marks an
 * entry, and FreeEnded erases it later, because a routine may stop itself while it is executing.
 */
#include "engine/scene/scheduler.h"

#include <optional>

#include "engine/scene/guard.h"
#include "engine/scene/world.h"

namespace engine {

void Scheduler::Start(Component& owner, Routine routine, std::string_view name) {
  Step(entries_.emplace_back(Entry{&owner, std::move(routine), std::string(name)}));
}

void Scheduler::Stop(const Component& owner, std::string_view name) {
  for (Entry& entry : entries_) entry.ended |= entry.owner == &owner && entry.name == name;
}

void Scheduler::StopAll(const Component& owner) {
  for (Entry& entry : entries_) entry.ended |= entry.owner == &owner;
}

void Scheduler::Resume(Wait::Phase phase) {
  const std::int64_t now = World::Current().FrameCount();
  // Routines started along the way have had their step, and wait for the next pass.
  for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
    // This reference stays valid if the step starts another routine, since adding at the end of a
    // deque moves no element.
    Entry& entry = entries_[i];
    if (entry.ended || entry.dueFrame > now) continue;
    const Wait& wait = entry.routine.handle_.promise().wait;
    if (wait.phase != phase) continue;
    if (wait.condition) {
      std::optional<bool> holds;
      Guarded(*entry.owner, [&] { holds = wait.condition(); });
      // A condition that throws ends its routine, as any other failure in it would.
      entry.ended |= !holds.has_value();
      if (entry.ended || !*holds) continue;
    }
    Step(entry);
  }
}

void Scheduler::FreeEnded() {
  std::erase_if(entries_, [](const Entry& entry) { return entry.ended; });
}

void Scheduler::Step(Entry& entry) {
  const Routine::Handle handle = entry.routine.handle_;
  const Component& owner = *entry.owner;
  Guarded(owner, [handle] { handle.resume(); });
  // A routine started by a disabled component, or under an inactive object, gets this one step and
  // then ends.
  if (handle.done() || !owner.IsEnabled() || !owner.Object().IsActive()) {
    entry.ended = true;
  } else {
    // In frame 10, a wait of 3 frames gives 13, and Resume skips the entry until then.
    entry.dueFrame = World::Current().FrameCount() + handle.promise().wait.frames;
  }
}

}  // namespace engine
