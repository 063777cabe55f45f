#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "engine/time/routine.h"

namespace engine {

class Component;

/// Holds a world's routines and resumes those that are due, in the order in which they started.
class Scheduler {
 public:
  void Start(Component& owner, Routine routine, std::string_view name);
  void Stop(const Component& owner, std::string_view name);
  void StopAll(const Component& owner);

  void Resume(Wait::Phase phase);

  /// A routine can be stopped from inside itself, so its memory is kept until this call.
  void FreeEnded();

 private:
  struct Entry {
    Component* owner;
    Routine routine;
    std::string name;
    std::int64_t dueFrame = 0;
    bool ended = false;
  };

  static void Step(Entry& entry);

  // A deque, so that a routine that starts another keeps its place in memory.
  std::deque<Entry> entries_;
};

}  // namespace engine
